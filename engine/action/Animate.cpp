/*
 * Turns elapsed time into a frame index counted over all loops, and hands the sprite a frame only
 * when that index changes. Both seek() and update() end in showAt(), which notes the sprite's own
 * frame the first time it runs after a start. stop() puts that frame back if the animation asks
 * for it.
 */
#include "engine/action/Animate.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

std::unique_ptr<Animate> Animate::create(std::shared_ptr<Animation> animation) {
    if (!animation) {
        logError("Animate: no animation");
        return nullptr;
    }
    return std::make_unique<Animate>(std::move(animation));
}

Animate::Animate(std::shared_ptr<Animation> animation)
    : ActionInterval(animation ? animation->getDuration() : 0), animation_(std::move(animation)) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    if (target && !sprite_)
        logError("Animate: the target is not a sprite");
    original_ = nullptr;
    shown_ = -1;
}

void Animate::stop() {
    // A node that is being torn down is left alone: only a running sprite gets its frame back.
    if (animation_ && animation_->getRestoreOriginalFrame() && sprite_ && original_ && target_ &&
        target_->isRunning())
        sprite_->setSpriteFrame(original_);
    sprite_ = nullptr;
    // Comes last because it clears target_, which the test above reads.
    ActionInterval::stop();
}

void Animate::seek(double time) {
    // Bypasses the base seek(), which would turn the time into a float fraction for update() to
    // multiply back into seconds.
    elapsed_ = time;
    showAt(time);
}

int Animate::getCurrentFrameIndex() const {
    if (shown_ < 0 || !animation_ || animation_->getFrames().empty())
        return -1;
    return static_cast<int>(shown_ % static_cast<long>(animation_->getFrames().size()));
}

void Animate::showAt(double time) {
    if (!sprite_ || !target_ || !animation_)
        return;
    if (beginOnce())
        original_ = sprite_->getSpriteFrame();
    const auto& frames = animation_->getFrames();
    if (frames.empty())
        return;
    const long total = static_cast<long>(frames.size()) * animation_->getLoops();
    const double delay = animation_->getDelayPerUnit();
    // The last frame stands unless time is left. With 3 frames, 2 loops and a 0.5 s delay, total
    // is 6; at 1.7 s the index is 3, which shows frame 3 % 3 = 0.
    long index = total - 1;
    if (delay > 0 && time + kActionTimeEpsilon < duration_)
        index = std::clamp(static_cast<long>(std::floor((time + kActionTimeEpsilon) / delay)), 0L, total - 1);
    if (index == shown_)
        return;
    shown_ = index;
    sprite_->setSpriteFrame(frames[static_cast<size_t>(index % static_cast<long>(frames.size()))]);
}

}  // namespace engine
