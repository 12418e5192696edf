#pragma once
// Base of every action. A node owns the actions it runs; an action observes its target.
// An action steps only while its target is running, on the director's virtual time.
#include <algorithm>
#include <memory>

namespace engine {

class Node;

class Action {
public:
    virtual ~Action() = default;

    // Binds the target and resets the action to its start; called by runAction and by containers.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    [[nodiscard]] virtual bool isDone() const = 0;
    // The action ends (done or stopped); the target may already be leaving.
    virtual void stop() { target_ = nullptr; }

    [[nodiscard]] Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int getTag() const { return tag_; }

protected:
    Node* target_ = nullptr;
    int tag_ = -1;
};

// An action with a duration in seconds.
class FiniteTimeAction : public Action {
public:
    [[nodiscard]] float getDuration() const { return duration_; }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration) {}
    float duration_;
};

// Runs over its duration; update(t) receives the progress 0..1. Time left over past the end
// is reported by overshoot(), so sequences carry it into the next action.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        elapsed_ = 0;
    }
    void step(float dt) override {
        elapsed_ += dt;
        update(duration_ <= 0 ? 1.0f : std::min(1.0f, elapsed_ / duration_));
    }
    [[nodiscard]] bool isDone() const override { return elapsed_ >= duration_; }
    [[nodiscard]] float getElapsed() const { return elapsed_; }
    [[nodiscard]] float overshoot() const { return elapsed_ > duration_ ? elapsed_ - duration_ : 0; }
    virtual void update(float t) = 0;

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
    float elapsed_ = 0;
};

}  // namespace engine
