/*
 * Plays a list of actions in order on one timeline. The constructor drops empty entries and
 * records start times; seek() turns the overall time into the current action's local time and
 * finishes as many actions as that time covers. current_ and currentStarted_ keep the position
 * between calls, and startWithTarget() rewinds them.
 */
#include "engine/action/Sequence.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

// Runs before the constructor erases empty entries, hence its own null check.
float totalDuration(const std::vector<std::unique_ptr<FiniteTimeAction>>& list) {
    double sum = 0;
    for (const auto& a : list)
        if (a)
            sum += a->getDuration();
    return static_cast<float>(sum);
}

}  // namespace

std::unique_ptr<Sequence> Sequence::create(std::vector<std::unique_ptr<FiniteTimeAction>> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

Sequence::Sequence(std::vector<std::unique_ptr<FiniteTimeAction>> actions)
    : ActionInterval(totalDuration(actions)), actions_(std::move(actions)) {
    if (std::erase(actions_, nullptr) > 0)
        logError("Sequence: an empty action was left out");
    double start = 0;
    for (const auto& a : actions_) {
        starts_.push_back(start);
        start += a->getDuration();
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size())
        actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::seek(double time) {
    elapsed_ = time;
    while (current_ < actions_.size()) {
        FiniteTimeAction& a = *actions_[current_];
        if (!currentStarted_) {
            // Started only when its turn comes, so it can begin from the state the earlier actions
            // left.
            a.startWithTarget(target_);
            currentStarted_ = true;
        }
        // With actions of 0.2 s and 2.5 s, a time of 0.3 s finishes the first and puts the second
        // at 0.1 s.
        const double local = time - starts_[current_];
        if (local + kActionTimeEpsilon < a.getDuration()) {
            a.seek(std::max(0.0, local));
            return;
        }
        a.seek(a.getDuration());
        // A callback in there may have stopped us, or taken the node out of the tree.
        if (!target_ || !a.isDone())
            return;
        a.stop();
        currentStarted_ = false;
        ++current_;
        if (!targetActive())
            return;  // the rest waits until the node is back
    }
}

}  // namespace engine
