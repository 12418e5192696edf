/*
 * Keeps timers in one list that tick walks in the order they were added. Cancelling only marks a
 * timer, and the marked ones are erased after the walk, so callbacks may schedule and cancel
 * freely while indices stay valid.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/Guard.h"

namespace engine {
namespace {
constexpr float kEpsilon = 1e-4f;  // absorbs float drift of summed fixed steps
}

Scheduler::Handle Scheduler::scheduleRepeat(Callback fn, float interval, bool paused) {
    Handle h = next_++;
    timers_.push_back({h, std::move(fn), std::max(0.f, interval), 0, false, paused, false, {}, false});
    return h;
}

Scheduler::Handle Scheduler::scheduleRepeat(Callback fn, float interval, std::weak_ptr<void> owner) {
    Handle h = scheduleRepeat(std::move(fn), interval);
    // Relies on the call above having just appended the timer, so back() is the new one.
    timers_.back().owner = std::move(owner);
    timers_.back().owned = true;
    return h;
}

Scheduler::Handle Scheduler::scheduleOnce(std::function<void()> fn, float delay) {
    Handle h = next_++;
    timers_.push_back(
        {h, [f = std::move(fn)](float) { f(); }, std::max(0.f, delay), 0, true, false, false, {}, false});
    return h;
}

void Scheduler::unschedule(Handle handle) {
    // An unknown handle changes nothing.
    for (auto& t : timers_)
        if (t.handle == handle)
            t.cancelled = true;
}

void Scheduler::unscheduleAll() {
    for (auto& t : timers_)
        t.cancelled = true;
}

void Scheduler::setPaused(Handle handle, bool paused) {
    for (auto& t : timers_)
        if (t.handle == handle)
            t.paused = paused;
}

bool Scheduler::isScheduled(Handle handle) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.handle == handle && !t.cancelled; });
}

size_t Scheduler::count() const {
    return std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.cancelled; });
}

void Scheduler::tick(float dt) {
    // Timers added while ticking wait for the next frame.
    const size_t n = timers_.size();
    for (size_t i = 0; i < n; ++i) {
        // The owned flag is needed because an empty weak_ptr also counts as expired, which would
        // end timers that never had an owner.
        if (timers_[i].owned && timers_[i].owner.expired())
            timers_[i].cancelled = true;
        if (timers_[i].cancelled || timers_[i].paused)
            continue;
        timers_[i].elapsed += dt;
        if (timers_[i].elapsed + kEpsilon < timers_[i].interval)
            continue;
        const float fired = timers_[i].elapsed;
        if (timers_[i].once) {
            // Marked before the callback runs, so isScheduled is already false inside it.
            timers_[i].cancelled = true;
        } else {
            // The surplus carries over to keep the average rate: with an interval of 0.5, firing
            // at 0.7 leaves 0.2. A long frame of 1.7 leaves 1.2, so the timer fires again on the
            // next tick.
            timers_[i].elapsed = timers_[i].interval > 0 ? std::max(0.f, fired - timers_[i].interval) : 0;
        }
        Callback fn = timers_[i].fn;  // the callback may schedule and grow the list
        guarded([&] { fn(fired); });
    }
    std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

}  // namespace engine
