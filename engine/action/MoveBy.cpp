/*
 * Both moves read their start from the node when beginOnce() reports true, then set absolute
 * positions, so a position set by other code in between is overwritten. MoveBy derives its end
 * from that start plus its delta.
 */
#include "engine/action/MoveBy.h"

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace engine {

std::unique_ptr<MoveBy> MoveBy::create(float duration, Vec2 delta) {
    return std::make_unique<MoveBy>(duration, delta);
}

void MoveBy::update(float t) {
    if (!target_)
        return;
    if (beginOnce())
        start_ = target_->getPosition();
    target_->setPosition(interpolate::lerp(start_, start_ + delta_, t));
}

std::unique_ptr<MoveTo> MoveTo::create(float duration, Vec2 end) {
    return std::make_unique<MoveTo>(duration, end);
}

void MoveTo::update(float t) {
    if (!target_)
        return;
    if (beginOnce())
        start_ = target_->getPosition();
    target_->setPosition(interpolate::lerp(start_, end_, t));
}

}  // namespace engine
