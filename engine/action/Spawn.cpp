/*
 * Runs a list of actions on one shared clock, all started together. seek() gives each unfinished
 * action the same time; one whose duration is reached is taken to its end, stopped and marked in
 * finished_, so later calls pass over it.
 */
#include "engine/action/Spawn.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

float longest(const std::vector<std::unique_ptr<FiniteTimeAction>>& list) {
    float d = 0;
    for (const auto& a : list)
        if (a)
            d = std::max(d, a->getDuration());
    return d;
}

}  // namespace

std::unique_ptr<Spawn> Spawn::create(std::vector<std::unique_ptr<FiniteTimeAction>> actions) {
    return std::make_unique<Spawn>(std::move(actions));
}

Spawn::Spawn(std::vector<std::unique_ptr<FiniteTimeAction>> actions)
    : ActionInterval(longest(actions)), actions_(std::move(actions)) {
    if (std::erase(actions_, nullptr) > 0)
        logError("Spawn: an empty action was left out");
    finished_.assign(actions_.size(), false);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (auto& a : actions_)
        a->startWithTarget(target);
    // The flags and the count are reset together, since isDone() relies on the count alone.
    finished_.assign(actions_.size(), false);
    finishedCount_ = 0;
}

void Spawn::stop() {
    // Finished actions were already stopped in seek(), so they are passed over here.
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i])
            actions_[i]->stop();
    ActionInterval::stop();
}

void Spawn::seek(double time) {
    elapsed_ = time;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i])
            continue;
        FiniteTimeAction& a = *actions_[i];
        // With durations of 1 s and 0.1 s, a time of 0.5 s ends the second and leaves the first
        // halfway.
        if (time + kActionTimeEpsilon < a.getDuration()) {
            a.seek(std::max(0.0, time));
        } else {
            a.seek(a.getDuration());
            if (!target_ || !a.isDone())
                return;
            a.stop();
            finished_[i] = true;
            ++finishedCount_;
        }
        if (!targetActive())
            return;
    }
}

}  // namespace engine
