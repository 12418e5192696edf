/*
 * Builds the export as JSON in memory and gives each test its own set of engine singletons. The
 * helpers nest: key makes one key frame, movement wraps the key frame lists of its bones, and
 * heroExport joins movements, bones and textures. SetUp installs the managers and a log sink; a
 * test then calls writeHero, or write with text of its own, before it registers a file. Error
 * lines gather in errors, where logged looks for them. TearDown resets the singletons, so no
 * registered file carries over to the next test.
 */
#pragma once
// A fresh file registry over a temporary resource folder, a captured log and a sample export:
// the armature "Hero" (a body with an arm) and its movements.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/filesystem/TempDir.h"

namespace engine::test {

// The defaults give an opaque, unscaled, tweened frame that shows display 0, so a call names just
// what differs: key(10, 100, 2, 0) is frame 10 at x 100, twice as wide, with alpha 0.
inline nlohmann::ordered_json key(int fi, float x, float cX = 1, int a = 255, bool tween = true, int dI = 0) {
    return {{"fi", fi},
            {"dI", dI},
            {"x", x},
            {"y", 0},
            {"cX", cX},
            {"cY", 1},
            {"kX", 0},
            {"kY", 0},
            {"tweenFrame", tween},
            {"color", {{"a", a}, {"r", 255}, {"g", 255}, {"b", 255}}}};
}

// dr is a length in frames of 1/60 s and sc multiplies the speed, so dr 30 with sc 2 lasts 15
// steps. A movement without bones still runs its length and sends its events, which is enough for
// the timing tests.
inline nlohmann::ordered_json movement(const std::string& name, int dr, bool loop, float sc = 1,
                                       nlohmann::ordered_json bones = nlohmann::ordered_json::array()) {
    return {{"name", name}, {"dr", dr}, {"lp", loop}, {"to", 0},
            {"drTW", dr},   {"twE", 0}, {"sc", sc},   {"mov_bone_data", bones}};
}

// body: 40 x 20, centred on its bone at the origin; arm: 10 x 10 from x 20 of the body, pivot at its
// left middle. In the bind pose the images span x -20..30, y -10..10.
inline nlohmann::ordered_json heroExport() {
    using J = nlohmann::ordered_json;
    J bone = {{"name", "body"}, {"parent", ""}, {"z", 1},  {"x", 0}, {"y", 0},
              {"cX", 1},        {"cY", 1},      {"kX", 0}, {"kY", 0}};
    // J::array states that this is a list; nlohmann turns bare braces into an object when each
    // element is a pair that starts with a string.
    bone["display_data"] = J::array(
        {{{"name", "body.png"},
          {"displayType", 0},
          {"skin_data", J::array({{{"x", 0}, {"y", 0}, {"cX", 1}, {"cY", 1}, {"kX", 0}, {"kY", 0}}})}}});
    J arm = {{"name", "arm"}, {"parent", "body"}, {"z", 0},  {"x", 20}, {"y", 0},
             {"cX", 1},       {"cY", 1},          {"kX", 0}, {"kY", 0}};
    // Key frames pick a display by position: dI 0 is arm.png, 1 is hand.png and -1 shows none.
    arm["display_data"] =
        J::array({{{"name", "arm.png"}, {"displayType", 0}}, {{"name", "hand.png"}, {"displayType", 0}}});

    // Values blend between keys, and tests rely on the results: x is 50 at frame 5, and cX is 1.5
    // at frame 15, halfway from 2 to 1.
    J walkBody = {
        {"name", "body"},
        {"dl", 0},
        {"frame_data", J::array({key(0, 0), key(10, 100, 2, 0), key(20, 100, 1, 255, false), key(25, 0)})}};
    J walkArm = {
        {"name", "arm"},
        {"dl", 0},
        {"frame_data", J::array({key(0, 0), key(15, 0, 1, 255, true, -1), key(20, 0, 1, 255, true, 1)})}};
    // The order here is the index that playWithIndex takes: walk 0, once 1, long 2, fast 3.
    J animation = {{"name", "Hero"},
                   {"mov_data", J::array({movement("walk", 30, true, 1, J::array({walkBody, walkArm})),
                                          movement("once", 20, false), movement("long", 60, false),
                                          movement("fast", 30, true, 2)})}};
    return {{"content_scale", 1.0},
            {"armature_data",
             J::array({{{"name", "Hero"}, {"strVersion", "1.6.0.0"}, {"bone_data", J::array({bone, arm})}}})},
            {"animation_data", J::array({animation})},
            {"texture_data",
             J::array({{{"name", "body"}, {"width", 40}, {"height", 20}, {"pX", 0.5}, {"pY", 0.5}},
                       {{"name", "arm"}, {"width", 10}, {"height", 10}, {"pX", 0}, {"pY", 0.5}},
                       {{"name", "hand"}, {"width", 6}, {"height", 6}, {"pX", 0.5}, {"pY", 0.5}}})},
            {"config_file_path", J::array({"Hero0.plist"})},
            {"config_png_path", J::array({"Hero0.png"})}};
}

class AnimFixture : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::install(std::make_unique<FileUtils>());
        FileUtils::instance().setSearchPaths({dir.path()});
        ArmatureDataManager::install(std::make_unique<ArmatureDataManager>());
        TextureCache::install(std::make_unique<TextureCache>());
        SpriteFrameCache::install(std::make_unique<SpriteFrameCache>());
        // Lines below error level are dropped, so logged can't find a warning.
        setLogSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error)
                errors.emplace_back(line);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture does.
        setLogSink({});
        ArmatureDataManager::reset();
        SpriteFrameCache::reset();
        TextureCache::reset();
        FileUtils::reset();
    }

    void write(const std::string& name, const std::string& content) {
        std::filesystem::create_directories(std::filesystem::path(dir / name).parent_path());
        // The temporary stream closes at the end of the statement, so the content is on disk when
        // write returns.
        std::ofstream(dir / name, std::ios::binary) << content;
    }
    void writeHero(const std::string& name = "ani/Hero.ExportJson") { write(name, heroExport().dump(1)); }

    [[nodiscard]] bool logged(const std::string& part) const {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos)
                return true;
        return false;
    }

    TempDir dir;
    // Clear it before a call to be sure that a line found afterwards came from that call.
    std::vector<std::string> errors;
};

}  // namespace engine::test
