/*
 * Restarts the inner action each time its duration is used up. step() gathers frame time in time_,
 * and finishRound() closes a round, carries the remainder over and starts the next.
 */
#include "engine/action/RepeatForever.h"

#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<RepeatForever> RepeatForever::create(std::unique_ptr<FiniteTimeAction> action) {
    if (!action) {
        logError("RepeatForever: no action to repeat");
        return nullptr;
    }
    return std::make_unique<RepeatForever>(std::move(action));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    time_ = 0;
    rounds_ = 0;
    if (inner_)
        inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_ && target_)
        inner_->stop();
    Action::stop();
}

bool RepeatForever::finishRound() {
    const double d = inner_->getDuration();
    inner_->seek(d);
    if (!target_ || !inner_->isDone())
        return false;
    inner_->stop();
    ++rounds_;
    time_ = d > kActionTimeEpsilon ? time_ - d : 0;
    inner_->startWithTarget(target_);
    return targetActive();
}

void RepeatForever::step(float dt) {
    if (!inner_ || !target_)
        return;
    time_ += dt;
    const double d = inner_->getDuration();
    if (d <= kActionTimeEpsilon) {
        finishRound();  // once a frame, never a loop without end
        return;
    }
    // With rounds of 0.5 s and time_ at 1.2, two rounds finish here and the third is placed at 0.2
    // s.
    while (time_ + kActionTimeEpsilon >= d)
        if (!finishRound())
            return;
    // A round may close up to one epsilon early, leaving time_ slightly negative, hence the clamp.
    inner_->seek(std::max(0.0, time_));
}

}  // namespace engine
