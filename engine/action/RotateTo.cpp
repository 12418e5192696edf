/*
 * Turns a node to an angle or by an amount, from the rotation read when beginOnce() reports true.
 */
#include "engine/action/RotateTo.h"

#include <cmath>

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace engine {

std::unique_ptr<RotateTo> RotateTo::create(float duration, float angle) {
    return std::make_unique<RotateTo>(duration, angle);
}

void RotateTo::update(float t) {
    if (!target_)
        return;
    if (beginOnce()) {
        // Whole turns already made do not count: a wheel that rolled 756° turns back 36°.
        start_ = std::fmod(target_->getRotation(), 360.f);
        diff_ = end_ - start_;
        diff_ = std::fmod(diff_, 360.f);
        // From 10° to 350° the difference is 340, which becomes -20, so the turn ends at -10°, the
        // same heading as 350°.
        if (diff_ > 180)
            diff_ -= 360;
        if (diff_ < -180)
            diff_ += 360;
        final_ = start_ + diff_;
        // When the sum lands on the requested angle itself, this drops the rounding left by the
        // steps above.
        if (std::fabs(final_ - end_) < 1e-3f)
            final_ = end_;
    }
    target_->setRotation(interpolate::lerp(start_, final_, t));
}

std::unique_ptr<RotateBy> RotateBy::create(float duration, float delta) {
    return std::make_unique<RotateBy>(duration, delta);
}

void RotateBy::update(float t) {
    if (!target_)
        return;
    if (beginOnce())
        start_ = target_->getRotation();
    target_->setRotation(interpolate::lerp(start_, start_ + delta_, t));
}

}  // namespace engine
