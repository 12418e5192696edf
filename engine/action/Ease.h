#pragma once
// Reshapes the progress of an action with a curve: slow start, slow end, both, or a little past
// the end and back.
//
//   panel->runAction(EaseOut::create(MoveTo::create(0.3f, {0, 80}), 2));
#include <functional>
#include <memory>

#include "engine/action/Action.h"

namespace engine {

class EaseAction : public ActionInterval {
public:
    using Curve = std::function<float(float)>;
    // An empty action gives nullptr, with a log line.
    static std::unique_ptr<EaseAction> create(std::unique_ptr<ActionInterval> action, Curve curve);
    EaseAction(std::unique_ptr<ActionInterval> action, Curve curve);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    std::unique_ptr<ActionInterval> inner_;
    Curve curve_;
};

// t^rate
class EaseIn : public EaseAction {
public:
    static std::unique_ptr<EaseIn> create(std::unique_ptr<ActionInterval> action, float rate);
    EaseIn(std::unique_ptr<ActionInterval> action, float rate);
};

// t^(1/rate)
class EaseOut : public EaseAction {
public:
    static std::unique_ptr<EaseOut> create(std::unique_ptr<ActionInterval> action, float rate);
    EaseOut(std::unique_ptr<ActionInterval> action, float rate);
};

// EaseIn for the first half, mirrored for the second.
class EaseInOut : public EaseAction {
public:
    static std::unique_ptr<EaseInOut> create(std::unique_ptr<ActionInterval> action, float rate);
    EaseInOut(std::unique_ptr<ActionInterval> action, float rate);
};

class EaseSineInOut : public EaseAction {
public:
    static std::unique_ptr<EaseSineInOut> create(std::unique_ptr<ActionInterval> action);
    explicit EaseSineInOut(std::unique_ptr<ActionInterval> action);
};

// Goes about 10 % past the end and settles back.
class EaseBackOut : public EaseAction {
public:
    static std::unique_ptr<EaseBackOut> create(std::unique_ptr<ActionInterval> action);
    explicit EaseBackOut(std::unique_ptr<ActionInterval> action);
};

}  // namespace engine
