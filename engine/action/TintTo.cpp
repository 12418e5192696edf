/*
 * Blends the node's color from the value read when beginOnce() reports true, with red, green and
 * blue each interpolated and rounded on its own.
 */
#include "engine/action/TintTo.h"

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace engine {

std::unique_ptr<TintTo> TintTo::create(float duration, Color3B color) {
    return std::make_unique<TintTo>(duration, color);
}

void TintTo::update(float t) {
    if (!target_)
        return;
    if (beginOnce())
        start_ = target_->getColor();
    using interpolate::lerpByte;
    target_->setColor(
        {lerpByte(start_.r, end_.r, t), lerpByte(start_.g, end_.g, t), lerpByte(start_.b, end_.b, t)});
}

}  // namespace engine
