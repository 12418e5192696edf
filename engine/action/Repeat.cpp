/*
 * Plays the inner action for a set number of rounds on one clock. seek() takes the time since the
 * start, subtracts the finished rounds and may close several in one call. done_ and innerStarted_
 * keep the position between calls, and startWithTarget() resets them.
 */
#include "engine/action/Repeat.h"

#include <string>

#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<Repeat> Repeat::create(std::unique_ptr<FiniteTimeAction> action, int times) {
    if (!action) {
        logError("Repeat: no action to repeat");
        return nullptr;
    }
    if (times < 0)
        logError("Repeat: count " + std::to_string(times) + " taken as 0");
    return std::make_unique<Repeat>(std::move(action), times);
}

Repeat::Repeat(std::unique_ptr<FiniteTimeAction> action, int times)
    : ActionInterval(
          action ? static_cast<float>(static_cast<double>(action->getDuration()) * std::max(0, times)) : 0),
      inner_(std::move(action)),
      times_(inner_ ? std::max(0, times) : 0) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    innerStarted_ = false;
}

void Repeat::stop() {
    if (innerStarted_)
        inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

void Repeat::seek(double time) {
    elapsed_ = time;
    const double d = times_ > 0 ? inner_->getDuration() : 0;
    while (done_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
        }
        // With rounds of 0.5 s and a time of 1.2 s, two closed rounds leave 0.2 s for the third.
        const double local = time - d * done_;
        if (local + kActionTimeEpsilon < d) {
            inner_->seek(std::max(0.0, local));
            return;
        }
        inner_->seek(d);
        // The inner action may have stopped this one, so the target is checked before the round is
        // counted.
        if (!target_ || !inner_->isDone())
            return;
        inner_->stop();
        innerStarted_ = false;
        ++done_;
        if (!targetActive())
            return;
    }
}

}  // namespace engine
