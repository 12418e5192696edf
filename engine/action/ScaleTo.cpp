/*
 * Scales each axis separately, from the factors the node has when beginOnce() reports true.
 */
#include "engine/action/ScaleTo.h"

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace engine {

std::unique_ptr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return std::make_unique<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::update(float t) {
    if (!target_)
        return;
    if (beginOnce()) {
        startX_ = target_->getScaleX();
        startY_ = target_->getScaleY();
    }
    target_->setScale(interpolate::lerp(startX_, endX_, t), interpolate::lerp(startY_, endY_, t));
}

std::unique_ptr<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY) {
    return std::make_unique<ScaleBy>(duration, factorX, factorY);
}

void ScaleBy::update(float t) {
    if (!target_)
        return;
    if (beginOnce()) {
        startX_ = target_->getScaleX();
        startY_ = target_->getScaleY();
    }
    // The end comes from the stored start, not from the current scale, which would compound with
    // each update. A start of 2 and a factor of 3 give an end of 6 throughout.
    target_->setScale(interpolate::lerp(startX_, startX_ * factorX_, t),
                      interpolate::lerp(startY_, startY_ * factorY_, t));
}

}  // namespace engine
