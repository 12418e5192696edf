/*
 * Gives particle tests fresh global services before each test and takes them down afterwards.
 * SetUp() points file lookup at the temporary folder, so what write() puts there loads by its
 * relative name, and it sends error lines to a list that logged() searches. burstKeys() is a valid
 * table for tests to alter, and plistOf() turns it into text for write() or for parsing directly.
 */
#pragma once
// A temporary resource folder, a captured log, and particle files written from a table of keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/filesystem/TempDir.h"

namespace engine::test {

using PlistKeys = std::map<std::string, std::string>;  // key -> value as written ("12", "\"a.png\"")

// A burst: 50 particles of 0.5 s, straight up at 100, no gravity.
inline PlistKeys burstKeys() {
    // 50 particles per 0.5 s make 100 a second, so the 0.1 s duration gives about 10 particles,
    // not 50, unless a test raises the rate.
    return {{"maxParticles", "50"},
            {"duration", "0.1"},
            {"emitterType", "0"},
            {"particleLifespan", "0.5"},
            {"particleLifespanVariance", "0"},
            {"angle", "90"},
            {"angleVariance", "0"},
            {"speed", "100"},
            {"speedVariance", "0"},
            {"gravityx", "0"},
            {"gravityy", "0"},
            {"sourcePositionVariancex", "10"},
            {"sourcePositionVariancey", "0"},
            {"startParticleSize", "20"},
            {"finishParticleSize", "10"},
            {"startColorRed", "1"},
            {"startColorGreen", "0"},
            {"startColorBlue", "0"},
            {"startColorAlpha", "1"},
            {"finishColorRed", "1"},
            {"finishColorGreen", "0"},
            {"finishColorBlue", "0"},
            {"finishColorAlpha", "1"},
            {"blendFuncSource", "770"},
            {"blendFuncDestination", "1"},
            {"textureFileName", "\"spark.png\""}};
}

// Picks the element from the shape of the value: "\"a.png\"" loses its quotes and becomes a
// string, "-30.5" a real, "90" an integer. Nothing is escaped, so keys and values must not contain
// & or <.
inline std::string plistOf(const PlistKeys& keys) {
    std::string body;
    for (const auto& [k, v] : keys) {
        body += "<key>" + k + "</key>";
        // The empty check must come first, because front() on an empty string is undefined.
        if (!v.empty() && v.front() == '"')
            body += "<string>" + v.substr(1, v.size() - 2) + "</string>";
        else
            body += (v.find('.') == std::string::npos ? "<integer>" : "<real>") + v +
                    (v.find('.') == std::string::npos ? "</integer>" : "</real>");
    }
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" + body + "</dict></plist>";
}

class ParticleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::install(std::make_unique<FileUtils>());
        FileUtils::instance().setSearchPaths({dir.path()});
        TextureCache::install(std::make_unique<TextureCache>());
        // Only Error lines are kept, so logged() doesn't find warnings. The lambda holds this, so
        // it must be removed before the fixture dies.
        setLogSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error)
                errors.emplace_back(line);
        });
    }
    // The sink goes first, so lines logged while the services shut down no longer reach errors.
    void TearDown() override {
        setLogSink({});
        TextureCache::reset();
        FileUtils::reset();
    }
    void write(const std::string& name, const std::string& content) {
        // An ofstream doesn't create folders, so ani/bomb.plist needs ani made first.
        std::filesystem::create_directories(std::filesystem::path(dir / name).parent_path());
        std::ofstream(dir / name, std::ios::binary) << content;
    }
    [[nodiscard]] bool logged(const std::string& part) const {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos)
                return true;
        return false;
    }

    TempDir dir;
    std::vector<std::string> errors;
};

}  // namespace engine::test
