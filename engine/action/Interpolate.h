#pragma once
// Interpolation shared by the property actions: at progress 1 the end value is set exactly, so a
// finished action leaves no rounding behind.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Types.h"

namespace engine::interpolate {

inline float lerp(float a, float b, float t) {
    return t == 1.f ? b : a + (b - a) * t;
}

inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}

inline std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
    const float v = std::round(lerp(static_cast<float>(a), static_cast<float>(b), t));
    return static_cast<std::uint8_t>(std::clamp(v, 0.f, 255.f));
}

}  // namespace engine::interpolate
