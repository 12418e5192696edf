#pragma once
// A card turning about its vertical axis, seen from the front: the angle goes from its start by
// its change, and the target is squashed across by cos(angle) (90° edge-on, 180° mirrored).
//
//   card->runAction(Sequence::create(OrbitCamera::create(0.5f, 0, 90), CallFunc::create(swapFace),
//                                    OrbitCamera::create(0.5f, -90, 90)));
#include <memory>

#include "engine/action/Action.h"

namespace engine {

class OrbitCamera : public ActionInterval {
public:
    static std::unique_ptr<OrbitCamera> create(float duration, float startAngle, float deltaAngle);
    // The camera form: radius and the X angles have no effect on a flat scene; only the Z angle
    // (about the vertical axis) and its change count.
    static std::unique_ptr<OrbitCamera> create(float duration, float radius, float deltaRadius, float angleZ,
                                               float deltaAngleZ, float angleX, float deltaAngleX);
    OrbitCamera(float duration, float startAngle, float deltaAngle)
        : ActionInterval(duration), start_(startAngle), delta_(deltaAngle) {}
    void update(float t) override;

private:
    float start_;
    float delta_;
};

}  // namespace engine
