#pragma once
// A bone's local transform as the animation editor stores it: position (y up), scale and skew.
// Equal skews are a plain rotation, clockwise positive.
#include <cmath>

#include "engine/render/Types.h"

namespace engine {

struct BoneTransform {
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
    float skewX = 0;  // radians: turns the y axis
    float skewY = 0;  // radians: turns the x axis

    // Key frames are offsets from the bind pose: positions and skews add, scales multiply.
    [[nodiscard]] BoneTransform offsetBy(const BoneTransform& o) const {
        return {x + o.x, y + o.y, scaleX * o.scaleX, scaleY * o.scaleY, skewX + o.skewX, skewY + o.skewY};
    }

    [[nodiscard]] Affine toAffine() const {
        return {scaleX * std::cos(skewY),
                -scaleX * std::sin(skewY),
                scaleY * std::sin(skewX),
                scaleY * std::cos(skewX),
                x,
                y};
    }

    bool operator==(const BoneTransform&) const = default;
};

}  // namespace engine
