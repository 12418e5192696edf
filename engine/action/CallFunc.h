#pragma once
// Calls a function once, as a step of a sequence. The function runs inside the engine's guard; it
// may remove the target, stop the target's actions or run new ones.
//
//   node->runAction(Sequence::create(MoveBy::create(0.2f, {0, 500}), CallFunc::create([n] {
//   n->removeFromParent(); })));
#include <functional>
#include <memory>

#include "engine/action/Action.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    static std::unique_ptr<CallFunc> create(std::function<void()> fn);
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}

protected:
    void execute() override;

private:
    std::function<void()> fn_;
};

// The same, given the target node.
class CallFuncN : public ActionInstant {
public:
    static std::unique_ptr<CallFuncN> create(std::function<void(Node*)> fn);
    explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}

protected:
    void execute() override;

private:
    std::function<void(Node*)> fn_;
};

}  // namespace engine
