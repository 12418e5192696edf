#pragma once
// The settings of a particle designer's property list (gravity mode), read as plain data.
//
//   auto data = ParticleData::load("ani/bomb.plist");
//   if (data) ParticleSimulator sim(*data, /*seed*/ 1);
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Types.h"

namespace engine {

struct ColorF {
    float r = 0, g = 0, b = 0, a = 0;
};

struct ParticleData {
    // Emitters larger than this are cut down: a file asking for millions would stall the frame.
    static constexpr int kMaxParticlesCap = 10000;
    static constexpr float kSizeEqualToStart = -1;  // finishParticleSize meaning "keep the start size"

    // Reads through the search paths; nothing, with a log line, when missing or malformed.
    static std::optional<ParticleData> load(const std::string& plistName);
    // `plistName` names the file in log lines and locates its texture.
    static std::optional<ParticleData> parse(std::string_view xml, const std::string& plistName);

    int maxParticles = 0;
    float duration = -1;  // seconds; -1 emits forever
    int emitterType = 0;
    float lifespan = 0, lifespanVariance = 0;
    float angle = 0, angleVariance = 0;  // degrees, counter-clockwise from the right
    float speed = 0, speedVariance = 0;
    Vec2 gravity;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    Vec2 sourcePositionVariance;
    float startSize = 0, startSizeVariance = 0;
    float finishSize = 0, finishSizeVariance = 0;
    float rotationStart = 0, rotationStartVariance = 0;
    float rotationEnd = 0, rotationEndVariance = 0;
    ColorF startColor{1, 1, 1, 1}, startColorVariance;
    ColorF finishColor{1, 1, 1, 0}, finishColorVariance;
    int blendSource = 770, blendDestination = 771;
    std::string textureName;  // resource name beside the plist; "" when none

    // Particles a second when nothing overrides it.
    [[nodiscard]] float emissionRate() const {
        return lifespan > 0 ? static_cast<float>(maxParticles) / lifespan : static_cast<float>(maxParticles);
    }
    [[nodiscard]] bool additive() const { return blendDestination == 1; }
};

}  // namespace engine
