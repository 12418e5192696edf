/*
 * Moves a play head, frame_, through one movement and reports what happens on the way. play()
 * picks the movement and queues a start event, update() advances the head and then hands out the
 * queue, so handlers run from update() and not from inside play(). Movements are held as pointers
 * into data_, which must outlive this object.
 */
#include "engine/anim/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// A huge step (a stalled frame) wraps a short loop many times; its handlers hear a few of them.
constexpr int kMaxLoopEventsPerUpdate = 8;
// Fixed steps of 1/60 s add up to whole frames only roughly; an end this close counts as reached.
constexpr float kFrameTolerance = 1e-3f;

}  // namespace

ArmatureAnimation::ArmatureAnimation(const AnimationData* data, Armature* owner)
    : data_(data), owner_(owner) {}

void ArmatureAnimation::play(const std::string& movementName, int durationTo, int loop) {
    const MovementData* m = data_ ? data_->movement(movementName) : nullptr;
    // An unknown name leaves the current movement running untouched.
    if (!m) {
        logError("armature movement not found: " + movementName + " in " + (data_ ? data_->name : "(none)"));
        return;
    }
    movement_ = m;
    movementId_ = m->name;
    loop_ = loop < 0 ? m->loop : loop > 0;
    frame_ = 0;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    queue(MovementEventType::START);
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    if (!data_ || index < 0 || index >= static_cast<int>(data_->movements.size())) {
        logError("armature movement index out of range: " + std::to_string(index));
        return;
    }
    play(data_->movements[static_cast<size_t>(index)].name, durationTo, loop);
}

void ArmatureAnimation::gotoAndPlay(int frameIndex) {
    if (!movement_) {
        logError("armature gotoAndPlay without a movement");
        return;
    }
    // The last valid position is the duration itself; from there the next running update completes
    // or wraps.
    frame_ = static_cast<float>(std::clamp(frameIndex, 0, movement_->duration));
    playing_ = true;
    paused_ = false;
    complete_ = false;
}

void ArmatureAnimation::gotoAndPause(int frameIndex) {
    gotoAndPlay(frameIndex);
    // This must follow gotoAndPlay(), which clears the pause.
    if (movement_)
        paused_ = true;
}

void ArmatureAnimation::stop() {
    playing_ = false;
    paused_ = false;
}

void ArmatureAnimation::pause() {
    if (playing_)
        paused_ = true;
}

void ArmatureAnimation::resume() {
    paused_ = false;
}

void ArmatureAnimation::setSpeedScale(float scale) {
    // Negative scales become 0, which holds the frame; NaN and infinity become 1.
    speedScale_ = std::isfinite(scale) ? std::max(0.0f, scale) : 1.0f;
}

int ArmatureAnimation::getMovementCount() const {
    return data_ ? static_cast<int>(data_->movements.size()) : 0;
}

bool ArmatureAnimation::hasMovement(const std::string& movementName) const {
    return data_ && data_->movement(movementName);
}

void ArmatureAnimation::update(float dt) {
    if (playing_ && !paused_ && movement_ && dt > 0)
        advance(dt);
    // Runs even while paused or stopped, so events already queued still arrive.
    dispatch();
}

void ArmatureAnimation::advance(float dt) {
    const auto duration = static_cast<float>(movement_->duration);
    // With both scales at 1, half a second adds 30 frames.
    frame_ += dt * kFramesPerSecond * movement_->speedScale * speedScale_;
    if (frame_ + kFrameTolerance < duration)
        return;
    if (!loop_) {
        frame_ = duration;
        playing_ = false;
        complete_ = true;
        queue(MovementEventType::COMPLETE);
        return;
    }
    // With duration 20, frame 45 gives 2 wraps, frame 5 and two events. An end reached within the
    // tolerance, such as 19.9995, would fall just below zero, hence the lower bound of 0.
    const float wraps = std::max(1.0f, std::floor((frame_ + kFrameTolerance) / duration));
    frame_ = std::max(0.0f, frame_ - wraps * duration);
    // The inner limit comes before the cast, because converting a float too large for an int is
    // undefined.
    const int events = std::min(static_cast<int>(std::min(wraps, 1e6f)), kMaxLoopEventsPerUpdate);
    for (int i = 0; i < events; ++i)
        queue(MovementEventType::LOOP_COMPLETE);
}

void ArmatureAnimation::dispatch() {
    if (events_.empty())
        return;
    // Events that handlers cause now are heard at the next update.
    std::vector<Event> events;
    events.swap(events_);
    // life_ has no other owner, so the weak pointer expires if a handler destroys this object; the
    // loop must then leave without touching a member.
    std::weak_ptr<char> alive = life_;
    for (const auto& e : events) {
        if (!callback_)
            continue;
        auto callback = callback_;  // the handler may replace or drop itself
        guarded([&] { callback(owner_, static_cast<int>(e.type), e.movementId); });
        if (alive.expired())
            return;
    }
}

}  // namespace engine
