/*
 * Fades the target from the opacity read when beginOnce() reports true, not at creation, so an
 * earlier step's result is the starting point.
 */
#include "engine/action/FadeTo.h"

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace engine {

std::unique_ptr<FadeTo> FadeTo::create(float duration, std::uint8_t opacity) {
    return std::make_unique<FadeTo>(duration, opacity);
}

void FadeTo::update(float t) {
    if (!target_)
        return;
    if (beginOnce())
        start_ = target_->getOpacity();
    target_->setOpacity(interpolate::lerpByte(start_, end_, t));
}

}  // namespace engine
