#include "engine/platform/HostApplication.h"

#include "engine/base/Guard.h"

namespace engine {

void HostApplication::addBackCallBack(Callback callback) {
    if (callback)
        back_.push_back(std::move(callback));
}

void HostApplication::addForeCallBack(Callback callback) {
    if (callback)
        fore_.push_back(std::move(callback));
}

void HostApplication::enterBackground() {
    runAll(back_);
}

void HostApplication::enterForeground() {
    runAll(fore_);
}

bool HostApplication::enterPlatToDo() {
    if (!enterPlatToDo_)
        return false;
    ++enterPlatToDoCalls_;
    Callback f = enterPlatToDo_;  // the host may replace it from inside
    guarded(f);
    return true;
}

void HostApplication::clearAppCallbacks() {
    back_.clear();
    fore_.clear();
}

void HostApplication::runAll(const std::vector<Callback>& callbacks) {
    // A callback may register or clear others: walk a copy.
    const std::vector<Callback> snapshot = callbacks;
    for (const auto& f : snapshot)
        guarded(f);
}

}  // namespace engine
