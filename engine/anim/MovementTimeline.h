#pragma once
// Samples a bone's track: the key frame at or before the time, tweened linearly towards the next
// key frame when it says so, held otherwise. Times are in frames and may fall between frames.
//
//   BonePose p = MovementTimeline::poseAt(bone, movement.bone(bone.name), 12.5f);
#include "engine/anim/ArmatureData.h"
#include "engine/anim/BonePose.h"
#include "engine/anim/MovementData.h"

namespace engine {

class MovementTimeline {
public:
    // A bone without a track, or with an empty one, stands in its bind pose with its first image.
    [[nodiscard]] static BonePose poseAt(const BoneData& bone, const MovementBoneData* track, float frame);
    [[nodiscard]] static BonePose bindPose(const BoneData& bone);
};

}  // namespace engine
