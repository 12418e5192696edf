/*
 * Checks how export text and sprite sheet lists become data, and which faults are repaired,
 * skipped or refused. Most tests take the sample export, change one field, dump it and parse the
 * result, so each failure points to that field. ArmatureFile::parse works on text, with the path
 * used for log lines and to locate the sheets, while load reads from the resource folder and looks
 * for the sheets too. Bad structure refuses the whole file, whereas a poor length, speed or sheet
 * image costs only that item.
 */
#include "engine/anim/ArmatureFile.h"

#include <gtest/gtest.h>

#include "tests/engine/anim/AnimFixture.h"

namespace engine::test {
namespace {

using ArmatureFileTest = AnimFixture;

TEST_F(ArmatureFileTest, ReadsBonesMovementsAndPivots) {
    auto file = ArmatureFile::parse(heroExport().dump(), "ani/Hero.ExportJson");
    ASSERT_TRUE(file);
    const ArmatureData* hero = file->armature("Hero");
    ASSERT_TRUE(hero);
    ASSERT_EQ(hero->bones.size(), 2u);
    EXPECT_EQ(hero->bone("arm")->parent, "body");
    EXPECT_EQ(hero->bone("arm")->bind.x, 20);
    EXPECT_EQ(hero->bone("arm")->displays.size(), 2u);
    EXPECT_EQ(hero->bone("body")->z, 1);

    const MovementData* walk = file->animation("Hero")->movement("walk");
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->duration, 30);
    EXPECT_TRUE(walk->loop);
    EXPECT_FALSE(file->animation("Hero")->movement("once")->loop);
    EXPECT_EQ(file->animation("Hero")->movement("fast")->speedScale, 2);
    const auto& frames = walk->bone("body")->frames;
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[1].color.a, 0);
    EXPECT_FALSE(frames[2].tween);

    // Pivots are found with or without the image's extension.
    ASSERT_TRUE(file->texture("arm.png"));
    EXPECT_EQ(file->texture("arm")->pivotX, 0);
    // The export says just "Hero0.plist"; the folder comes from the path given to parse.
    EXPECT_EQ(file->sheetPaths(), std::vector<std::string>{"ani/Hero0.plist"});
}

// The first and last keys of the body in walk change places, giving 25, 10, 20, 0. Parsing has to
// bring back 0, 10, 20, 25, each strictly above the one before.
TEST_F(ArmatureFileTest, KeyFramesOutOfOrderAreSorted) {
    auto j = heroExport();
    auto& frames = j["animation_data"][0]["mov_data"][0]["mov_bone_data"][0]["frame_data"];
    std::swap(frames[0], frames[3]);
    auto file = ArmatureFile::parse(j.dump(), "x.ExportJson");
    ASSERT_TRUE(file);
    const auto& sorted = file->animation("Hero")->movement("walk")->bone("body")->frames;
    for (size_t i = 1; i < sorted.size(); ++i)
        EXPECT_LT(sorted[i - 1].frameIndex, sorted[i].frameIndex);
}

TEST_F(ArmatureFileTest, MalformedFilesGiveNothingAndALogLine) {
    const std::string whole = heroExport().dump();
    // Overwrites one field of the first bone, body, and leaves the rest of the export valid.
    auto withBone = [](const char* field, nlohmann::ordered_json value) {
        auto j = heroExport();
        j["armature_data"][0]["bone_data"][0][field] = value;
        return j.dump();
    };
    // Does the same for the first movement, walk.
    auto withMovement = [](const char* field, nlohmann::ordered_json value) {
        auto j = heroExport();
        j["animation_data"][0]["mov_data"][0][field] = value;
        return j.dump();
    };
    // The first entries are broken as a whole, the later ones in a single field. A wrong type is
    // refused, not converted, even where a default could have stood in.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"not an object", "[1, 2]"},
        {"no armature_data", R"({"animation_data": []})"},
        {"armature_data not a list", R"({"armature_data": 5})"},
        {"no armature at all", R"({"armature_data": []})"},
        {"armature without name", R"({"armature_data": [{"bone_data": []}]})"},
        {"bone x a string", withBone("x", "left")},
        {"bone name a number", withBone("name", 3)},
        {"display_data not a list", withBone("display_data", "body.png")},
        {"mov_bone_data not a list", withMovement("mov_bone_data", {{"a", 1}})},
        {"loop flag a string", withMovement("lp", "yes")},
    };
    for (const auto& [what, text] : cases) {
        // Every case uses the same path, so old lines would make the check below pass without a
        // new one.
        errors.clear();
        EXPECT_FALSE(ArmatureFile::parse(text, "ani/Bad.ExportJson")) << what;
        EXPECT_TRUE(logged("ani/Bad.ExportJson")) << what;
    }
}

// Both values become 1 and the file is kept, but the movement's name goes to the log. A length of
// 0 would leave a loop with no frames to run through.
TEST_F(ArmatureFileTest, MovementWithoutLengthOrSpeedIsMadePlayable) {
    auto j = heroExport();
    j["animation_data"][0]["mov_data"][0]["dr"] = 0;
    j["animation_data"][0]["mov_data"][0]["sc"] = -3;
    auto file = ArmatureFile::parse(j.dump(), "ani/Hero.ExportJson");
    ASSERT_TRUE(file);
    const MovementData* walk = file->animation("Hero")->movement("walk");
    EXPECT_EQ(walk->duration, 1);
    EXPECT_EQ(walk->speedScale, 1);
    EXPECT_TRUE(logged("walk"));
}

// Whole numbers beyond an int (a cast would be undefined) are held to ±2^24; a number no float
// holds makes the file malformed.
TEST_F(ArmatureFileTest, NumbersBeyondTheirRangeAreHeldOrRefused) {
    // 2^24 is 16777216; up to there a float holds every whole number exactly.
    constexpr int kHeld = 1 << 24;
    auto j = heroExport();
    auto& bone = j["armature_data"][0]["bone_data"][0];
    bone["z"] = -1e30;
    bone["display_data"][0]["displayType"] = 1e30;
    auto& walk = j["animation_data"][0]["mov_data"][0];
    walk["dr"] = 1e30;
    // 1e300 is beyond a float as well, yet a whole number field is held at the limit. The same
    // value in x or cX further down refuses the file.
    walk["to"] = 1e300;
    walk["drTW"] = -1e20;
    walk["twE"] = 9e18;
    // This is the body's last key, at frame 25. Held at the limit it still sorts last, so
    // frames.back() finds it.
    auto& key = walk["mov_bone_data"][0]["frame_data"][3];
    key["fi"] = 5e9;
    key["dI"] = -3e9;
    auto file = ArmatureFile::parse(j.dump(), "ani/Hero.ExportJson");
    ASSERT_TRUE(file);
    const BoneData* body = file->armature("Hero")->bone("body");
    EXPECT_EQ(body->z, -kHeld);
    EXPECT_EQ(body->displays[0].displayType, kHeld);
    const MovementData* m = file->animation("Hero")->movement("walk");
    EXPECT_EQ(m->duration, kHeld);
    EXPECT_EQ(m->durationTo, kHeld);
    EXPECT_EQ(m->durationTween, -kHeld);
    EXPECT_EQ(m->tweenEasing, kHeld);
    EXPECT_EQ(m->bone("body")->frames.back().frameIndex, kHeld);
    EXPECT_EQ(m->bone("body")->frames.back().displayIndex, -kHeld);

    for (const char* field : {"x", "cX"}) {
        auto far = heroExport();
        far["armature_data"][0]["bone_data"][0][field] = 1e300;
        EXPECT_FALSE(ArmatureFile::parse(far.dump(), "ani/Far.ExportJson")) << field;
        EXPECT_TRUE(logged("\"" + std::string(field) + "\" is out of range")) << field;
    }
}

TEST_F(ArmatureFileTest, SpriteSheetFramesAndRefusals) {
    // body.png is complete; arm.png lacks an offset and a source size; turned.png is rotated;
    // broken.png has a frame that isn't a rectangle.
    const std::string plist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>body.png</key><dict><key>frame</key><string>{{0,0},{40,20}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{40,20}</string></dict>
    <key>arm.png</key><dict><key>frame</key><string>{{40,0},{10,10}}</string><key>rotated</key><false/></dict>
    <key>turned.png</key><dict><key>frame</key><string>{{0,20},{5,5}}</string><key>rotated</key><true/></dict>
    <key>broken.png</key><dict><key>frame</key><string>{{x}}</string></dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>Hero0.png</string></dict>
</dict></plist>)";
    auto sheet = SpriteSheet::parse(plist, "ani/Hero0.plist");
    ASSERT_TRUE(sheet);
    // The metadata gives a bare file name, which is joined to the folder of the sheet's own path.
    EXPECT_EQ(sheet->textureName(), "ani/Hero0.png");
    ASSERT_TRUE(sheet->frame("arm.png"));
    EXPECT_EQ(sheet->frame("arm.png")->rect, Rect(40, 0, 10, 10));
    // Without a sourceSize entry the frame's own size, 10 by 10, is used.
    EXPECT_EQ(sheet->frame("arm.png")->sourceSize, Size(10, 10));
    // Rotated and unreadable frames are left out one by one, each with a log line, and the rest of
    // the sheet stays usable.
    EXPECT_FALSE(sheet->frame("turned.png"));
    EXPECT_FALSE(sheet->frame("broken.png"));
    EXPECT_TRUE(logged("turned.png"));
    EXPECT_TRUE(logged("broken.png"));

    errors.clear();
    // The first text is well formed but has no frames; the second never closes its tags. Either
    // way there is no sheet.
    EXPECT_FALSE(
        SpriteSheet::parse("<plist><dict><key>metadata</key><dict/></dict></plist>", "ani/A0.plist"));
    EXPECT_FALSE(SpriteSheet::parse("<plist><dict>", "ani/B0.plist"));
    EXPECT_TRUE(logged("ani/A0.plist"));
    EXPECT_TRUE(logged("ani/B0.plist"));
}

TEST_F(ArmatureFileTest, MissingSheetOnlyLogs) {
    writeHero();
    // load is needed here, as it looks for the sheets on disk. No plist was written, and the file
    // is still returned.
    auto file = ArmatureFile::load("ani/Hero.ExportJson");
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->sheets().empty());
    EXPECT_TRUE(logged("ani/Hero0.plist"));
}

}  // namespace
}  // namespace engine::test
