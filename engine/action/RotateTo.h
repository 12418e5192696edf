#pragma once
// Turns the target (degrees, clockwise positive): to an angle the short way round, or by an angle.
//
//   wheel->runAction(RepeatForever::create(RotateBy::create(1.f, 360)));
//   wheel->runAction(RotateTo::create(0.5f, 0));  // upright again, by at most half a turn
#include <memory>

#include "engine/action/Action.h"

namespace engine {

class RotateTo : public ActionInterval {
public:
    static std::unique_ptr<RotateTo> create(float duration, float angle);
    RotateTo(float duration, float angle) : ActionInterval(duration), end_(angle) {}
    void update(float t) override;

private:
    float end_;
    float start_ = 0;
    float diff_ = 0;
    float final_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static std::unique_ptr<RotateBy> create(float duration, float delta);
    RotateBy(float duration, float delta) : ActionInterval(duration), delta_(delta) {}
    void update(float t) override;

private:
    float delta_;
    float start_ = 0;
};

}  // namespace engine
