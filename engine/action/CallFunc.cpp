/*
 * Runs a stored callback through guarded() when the action fires, and does nothing if the callback
 * is empty.
 */
#include "engine/action/CallFunc.h"

#include "engine/base/Guard.h"

namespace engine {

std::unique_ptr<CallFunc> CallFunc::create(std::function<void()> fn) {
    return std::make_unique<CallFunc>(std::move(fn));
}

void CallFunc::execute() {
    if (fn_)
        guarded([&] { fn_(); });
}

std::unique_ptr<CallFuncN> CallFuncN::create(std::function<void(Node*)> fn) {
    return std::make_unique<CallFuncN>(std::move(fn));
}

void CallFuncN::execute() {
    // With no target, as after stop(), the callback is skipped.
    if (fn_ && target_)
        guarded([&] { fn_(target_); });
}

}  // namespace engine
