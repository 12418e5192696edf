/*
 * Checks how a bone's pose is worked out for a frame number, fractional ones included. The fixture
 * parses an exported armature afresh for each test and keeps pointers to one movement and two
 * bones; poseAt then takes a bone, its track and a frame. Some tests build a track by hand to set
 * up a case of their own. The last test leaves the timeline aside and checks which way the
 * transform itself turns.
 */
#include "engine/anim/MovementTimeline.h"

#include <gtest/gtest.h>

#include <numbers>

#include "tests/engine/anim/AnimFixture.h"

namespace engine::test {
namespace {

class MovementTimelineTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        file = ArmatureFile::parse(heroExport().dump(), "ani/Hero.ExportJson");
        // A fatal failure here leaves SetUp and skips the test body, so the lookups below never
        // run on a null file.
        ASSERT_TRUE(file);
        walk = file->animation("Hero")->movement("walk");
        body = file->armature("Hero")->bone("body");
        arm = file->armature("Hero")->bone("arm");
    }
    // Keeps alive the parsed data that the raw pointers below point into.
    std::shared_ptr<const ArmatureFile> file;
    const MovementData* walk = nullptr;
    const BoneData* body = nullptr;
    const BoneData* arm = nullptr;
};

TEST_F(MovementTimelineTest, TweensHalfwayBetweenKeyFrames) {
    const BonePose p = MovementTimeline::poseAt(*body, walk->bone("body"), 5);
    EXPECT_FLOAT_EQ(p.transform.x, 50);
    EXPECT_FLOAT_EQ(p.transform.scaleX, 1.5f);
    EXPECT_EQ(p.color.a, 128);
    // Between two fractional steps too.
    EXPECT_FLOAT_EQ(MovementTimeline::poseAt(*body, walk->bone("body"), 2.5f).transform.x, 25);
}

TEST_F(MovementTimelineTest, HoldsWhereTheKeyFrameDoesNotTween) {
    // 24.9 still gives 100: a tween toward the 0 seen at frame 29 would already have moved it.
    for (float f : {20.0f, 22.0f, 24.9f}) {
        const BonePose p = MovementTimeline::poseAt(*body, walk->bone("body"), f);
        EXPECT_FLOAT_EQ(p.transform.x, 100) << f;
        EXPECT_EQ(p.color.a, 255) << f;
    }
    // After the last key frame it holds too.
    EXPECT_FLOAT_EQ(MovementTimeline::poseAt(*body, walk->bone("body"), 29).transform.x, 0);
}

TEST_F(MovementTimelineTest, DisplayIndexSwitchesWithoutTween) {
    EXPECT_EQ(MovementTimeline::poseAt(*arm, walk->bone("arm"), 14.9f).displayIndex, 0);
    EXPECT_EQ(MovementTimeline::poseAt(*arm, walk->bone("arm"), 15).displayIndex, -1);
    EXPECT_EQ(MovementTimeline::poseAt(*arm, walk->bone("arm"), 21).displayIndex, 1);
    // The arm's offsets add to its bind position.
    EXPECT_FLOAT_EQ(MovementTimeline::poseAt(*arm, walk->bone("arm"), 3).transform.x, 20);
}

TEST_F(MovementTimelineTest, BoneWithoutTrackStandsInBindPose) {
    const BonePose p = MovementTimeline::poseAt(*arm, nullptr, 12);
    EXPECT_EQ(p.transform, arm->bind);
    EXPECT_EQ(p.displayIndex, 0);
    BoneData bare;
    EXPECT_EQ(MovementTimeline::poseAt(bare, nullptr, 0).displayIndex, -1);
}

TEST_F(MovementTimelineTest, DisplayIndexBeyondTheImagesHides) {
    MovementBoneData track;
    track.frames.push_back({0, 7, {}, true, {}});
    EXPECT_EQ(MovementTimeline::poseAt(*arm, &track, 0).displayIndex, -1);
}

TEST_F(MovementTimelineTest, SkewTurnsTheShortWayRound) {
    constexpr float pi = std::numbers::pi_v<float>;
    MovementBoneData track;
    FrameData a, b;
    a.offset.skewX = a.offset.skewY = pi - 0.1f;
    b.frameIndex = 10;
    b.offset.skewX = b.offset.skewY = -pi + 0.1f;
    track.frames = {a, b};
    // The skews lie 2π - 0.2 apart the long way and 0.2 the short way. Plain averaging would give
    // 0; the short way gives π - 0.1 + 0.1 = π. The sign is left open because π and -π are the
    // same angle.
    const float mid = MovementTimeline::poseAt(BoneData{}, &track, 5).transform.skewX;
    EXPECT_NEAR(std::abs(mid), pi, 1e-4);
}

TEST(BoneTransformTest, EqualSkewsTurnClockwise) {
    BoneTransform t;
    t.skewX = t.skewY = std::numbers::pi_v<float> / 2;
    const Vec2 p = t.toAffine().apply({1, 0});
    // A float π/2 is not exact, so its cosine is about -4e-8 instead of 0.
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, -1, 1e-6);  // y up: a quarter turn clockwise takes +x down
}

}  // namespace
}  // namespace engine::test
