#pragma once
// Where a bone stands at one moment of a movement.
#include "engine/anim/BoneTransform.h"
#include "engine/render/Types.h"

namespace engine {

struct BonePose {
    BoneTransform transform;  // local to the parent bone
    int displayIndex = 0;     // -1: hidden
    Color4B color;            // a is the opacity
};

}  // namespace engine
