/*
 * Sets the target's orbit angle from a given start and change, without reading the angle the node
 * has now.
 */
#include "engine/action/OrbitCamera.h"

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace engine {

std::unique_ptr<OrbitCamera> OrbitCamera::create(float duration, float startAngle, float deltaAngle) {
    return std::make_unique<OrbitCamera>(duration, startAngle, deltaAngle);
}

// With angleZ 0 and deltaAngleZ 90 this builds the same action as the short form with 0 and 90.
std::unique_ptr<OrbitCamera> OrbitCamera::create(float duration, float radius, float deltaRadius,
                                                 float angleZ, float deltaAngleZ, float angleX,
                                                 float deltaAngleX) {
    return std::make_unique<OrbitCamera>(duration, angleZ, deltaAngleZ);
}

void OrbitCamera::update(float t) {
    if (target_)
        target_->setOrbitAngle(interpolate::lerp(start_, start_ + delta_, t));
}

}  // namespace engine
