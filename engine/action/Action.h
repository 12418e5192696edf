#pragma once
// Base of every action. A node owns the actions it runs; an action observes its target.
// An action steps only while its target is running, on the director's virtual time.
//
//   node->runAction(Sequence::create(MoveTo::create(0.5f, {100, 0}), CallFunc::create([] { done(); })));
//   // after 30 ticks of 1/60 s the node stands at (100, 0) and done() has run
#include <algorithm>
#include <memory>

namespace engine {

class Node;

// Slack when comparing summed frame steps with durations: a frame is 1/60 s, float drift is far below this.
inline constexpr double kActionTimeEpsilon = 1e-4;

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
    // False once stopped or while the target is out of the running tree: a container that ran a
    // callback checks it before it drives the next child.
    [[nodiscard]] bool targetActive() const;

    Node* target_ = nullptr;
    int tag_ = -1;
};

// An action with a duration in seconds.
class FiniteTimeAction : public Action {
public:
    [[nodiscard]] float getDuration() const { return duration_; }
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        begun_ = false;
    }
    // Shows the state at progress t (0 start, 1 end; an easing may pass values beyond either end).
    virtual void update(float t) = 0;
    // Brings the action to `time` seconds after its start. Containers drive their children with
    // exact times, so a chain of children lands on time whatever the frame length.
    virtual void seek(double time);

protected:
    // A negative or undefined duration logs a line and becomes 0.
    explicit FiniteTimeAction(float duration);
    // True on the first update after a start: the moment to read the target's starting state, so
    // that an action queued on a node that is not running yet starts from where the node is.
    bool beginOnce();

    float duration_;

private:
    bool begun_ = false;
};

// Runs over its duration, driven by its elapsed time.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        elapsed_ = 0;
    }
    void step(float dt) override { seek(elapsed_ + dt); }
    void seek(double time) override {
        elapsed_ = time;
        FiniteTimeAction::seek(time);
    }
    [[nodiscard]] bool isDone() const override { return elapsed_ + kActionTimeEpsilon >= duration_; }
    [[nodiscard]] float getElapsed() const { return static_cast<float>(elapsed_); }
    // Time stepped past the end.
    [[nodiscard]] float overshoot() const {
        return elapsed_ > duration_ ? static_cast<float>(elapsed_ - duration_) : 0.f;
    }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
    double elapsed_ = 0;  // double: 1/60 s summed over minutes must not drift
};

// Happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        done_ = false;
    }
    void step(float dt) override { update(1); }
    [[nodiscard]] bool isDone() const override { return done_; }
    void update(float t) override;

protected:
    ActionInstant() : FiniteTimeAction(0) {}
    virtual void execute() = 0;

private:
    bool done_ = false;
};

}  // namespace engine
