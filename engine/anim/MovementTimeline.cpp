/*
 * Works out how a bone stands at a given frame from its bind pose and its track, keeping no state
 * between calls. poseAt() picks the key frame in force, blends its offset and colour towards the
 * next key when it tweens, and lays the result over the bind pose. Without usable keys it falls
 * back to bindPose(). The search needs the track sorted by frameIndex.
 */
#include "engine/anim/MovementTimeline.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Skews turn the short way round, as the editor shows them.
float lerpAngle(float a, float b, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    // From 3.0 to -3.0 the plain difference is -6.0; adding a full turn makes it about 0.28, so
    // the halfway angle is about 3.14, not 0.
    float d = b - a;
    if (d > pi)
        d -= 2 * pi;
    if (d < -pi)
        d += 2 * pi;
    return a + d * t;
}

std::uint8_t lerpChannel(std::uint8_t a, std::uint8_t b, float t) {
    // The cast truncates, so the added half rounds to nearest: 10 to 13 at 0.5 gives 11.5, stored
    // as 12.
    return static_cast<std::uint8_t>(std::clamp(lerp(a, b, t) + 0.5f, 0.0f, 255.0f));
}

BoneTransform tween(const BoneTransform& a, const BoneTransform& b, float t) {
    return {lerp(a.x, b.x, t),
            lerp(a.y, b.y, t),
            lerp(a.scaleX, b.scaleX, t),
            lerp(a.scaleY, b.scaleY, t),
            lerpAngle(a.skewX, b.skewX, t),
            lerpAngle(a.skewY, b.skewY, t)};
}

}  // namespace

BonePose MovementTimeline::bindPose(const BoneData& bone) {
    return {bone.bind, bone.displays.empty() ? -1 : 0, Color4B{}};
}

BonePose MovementTimeline::poseAt(const BoneData& bone, const MovementBoneData* track, float frame) {
    if (!track || track->frames.empty())
        return bindPose(bone);
    const auto& frames = track->frames;
    // The last key frame that has started; before the first, the first holds.
    auto next = std::upper_bound(frames.begin(), frames.end(), frame, [](float f, const FrameData& k) {
        return f < static_cast<float>(k.frameIndex);
    });
    const FrameData& cur = next == frames.begin() ? frames.front() : *(next - 1);

    BoneTransform offset = cur.offset;
    Color4B color = cur.color;
    if (cur.tween && next != frames.end() && next != frames.begin()) {
        // The span cannot be zero: the search puts next strictly after the time and cur at or
        // before it. Keys at 0 and 10 sampled at 2.5 give t = 0.25.
        const float span = static_cast<float>(next->frameIndex - cur.frameIndex);
        const float t = std::clamp((frame - static_cast<float>(cur.frameIndex)) / span, 0.0f, 1.0f);
        offset = tween(cur.offset, next->offset, t);
        color = {lerpChannel(cur.color.r, next->color.r, t), lerpChannel(cur.color.g, next->color.g, t),
                 lerpChannel(cur.color.b, next->color.b, t), lerpChannel(cur.color.a, next->color.a, t)};
    }
    // The image switches at key frames and is not blended; an index past the bone's displays hides
    // the bone.
    const int display = cur.displayIndex < static_cast<int>(bone.displays.size()) ? cur.displayIndex : -1;
    return {bone.bind.offsetBy(offset), display, color};
}

}  // namespace engine
