#pragma once
// The movements (named timelines) of one armature as its export file describes them.
#include <string>
#include <vector>

#include "engine/anim/BoneTransform.h"
#include "engine/render/Types.h"

namespace engine {

struct FrameData {
    int frameIndex = 0;    // where this key frame starts
    int displayIndex = 0;  // -1 hides the bone
    BoneTransform offset;  // from the bind pose
    bool tween = true;     // tween linearly to the next key frame; hold otherwise
    Color4B color;         // a is the opacity
};

struct MovementBoneData {
    std::string name;
    float delay = 0;
    std::vector<FrameData> frames;  // sorted by frameIndex
};

struct MovementData {
    std::string name;
    int duration = 0;  // frames
    bool loop = false;
    float speedScale = 1;
    int durationTo = 0;
    int durationTween = 0;
    int tweenEasing = 0;
    std::vector<MovementBoneData> bones;

    [[nodiscard]] const MovementBoneData* bone(const std::string& boneName) const {
        for (const auto& b : bones)
            if (b.name == boneName)
                return &b;
        return nullptr;
    }
};

struct AnimationData {
    std::string name;
    std::vector<MovementData> movements;  // in file order

    [[nodiscard]] const MovementData* movement(const std::string& movementName) const {
        for (const auto& m : movements)
            if (m.name == movementName)
                return &m;
        return nullptr;
    }
};

}  // namespace engine
