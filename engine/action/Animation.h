#pragma once
// Sprite frames shown one after another, each for the same time, a number of times over. Shared:
// several Animate actions may play the same animation.
//
//   auto anim = Animation::createWithFrameNames({"bee_1.png", "bee_2.png"}, 0.3f);
//   sprite->runAction(RepeatForever::create(Animate::create(anim)));
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

class Animation {
public:
    using Frames = std::vector<std::shared_ptr<SpriteFrame>>;

    // Empty frames are left out; a delay below 0 counts as 0, loops below 1 as 1 (each with a log line).
    static std::shared_ptr<Animation> create(Frames frames, float delayPerUnit, int loops = 1);
    // Frames from the sprite-frame cache; a name not registered there is left out with a log line.
    static std::shared_ptr<Animation> createWithFrameNames(const std::vector<std::string>& names,
                                                           float delayPerUnit, int loops = 1);
    Animation(Frames frames, float delayPerUnit, int loops);

    [[nodiscard]] const Frames& getFrames() const { return frames_; }
    [[nodiscard]] float getDelayPerUnit() const { return delay_; }
    [[nodiscard]] int getLoops() const { return loops_; }
    [[nodiscard]] float getDuration() const { return delay_ * static_cast<float>(frames_.size()) * loops_; }
    // When set, the sprite shows the frame it had before once the animation ends or is stopped.
    void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
    [[nodiscard]] bool getRestoreOriginalFrame() const { return restore_; }

private:
    Frames frames_;
    float delay_;
    int loops_;
    bool restore_ = false;
};

}  // namespace engine
