#pragma once
// One live particle, in its emitter's local space.
#include "engine/particle/ParticleData.h"
#include "engine/render/Types.h"

namespace engine {

struct Particle {
    Vec2 pos;
    Vec2 dir;  // velocity, units a second
    float radialAccel = 0;
    float tangentialAccel = 0;
    ColorF color;
    ColorF deltaColor;
    float size = 0;
    float deltaSize = 0;
    float rotation = 0;  // degrees, clockwise
    float deltaRotation = 0;
    float timeToLive = 0;
};

}  // namespace engine
