#pragma once
// Plays an animation on a sprite: frame i shows from i × delay on, the last one stays at the end
// (or the sprite's own frame comes back, when the animation restores it). On a node that is not a
// sprite it logs a line and only takes its time.
//
//   sprite->runAction(Animate::create(Animation::create(frames, 0.3f)));
#include <memory>

#include "engine/action/Action.h"
#include "engine/action/Animation.h"

namespace engine {

class Sprite;

class Animate : public ActionInterval {
public:
    // No animation gives nullptr, with a log line.
    static std::unique_ptr<Animate> create(std::shared_ptr<Animation> animation);
    explicit Animate(std::shared_ptr<Animation> animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { showAt(static_cast<double>(t) * duration_); }
    void seek(double time) override;
    [[nodiscard]] const std::shared_ptr<Animation>& getAnimation() const { return animation_; }
    // Index in the frame list of the frame shown, -1 before the first.
    [[nodiscard]] int getCurrentFrameIndex() const;

private:
    void showAt(double time);

    std::shared_ptr<Animation> animation_;
    Sprite* sprite_ = nullptr;
    std::shared_ptr<SpriteFrame> original_;
    long shown_ = -1;  // frames shown so far over all loops, minus one
};

}  // namespace engine
