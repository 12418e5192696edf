/*
 * Turns the text of a particle designer's property list into a ParticleData in two stages: load()
 * fetches the text through FileUtils, and parse() checks the required keys and then reads the dict
 * through a Reader. A missing optional key falls back to a default, while a numeric key that is
 * present but unusable rejects the whole file. The Reader gathers such failures in one flag, so a
 * file with several bad values logs them all before parse() gives up once, near its end.
 */
#include "engine/particle/ParticleData.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/render/PropertyList.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Without these an emitter cannot be set up; every other key has a harmless default.
constexpr const char* kRequired[] = {"maxParticles", "duration", "particleLifespan", "speed",
                                     "startParticleSize"};

// Keeps references to the dict and the file name, so both must outlive it; parse() holds it on the
// stack beside them.
class Reader {
public:
    Reader(const Json& dict, const std::string& file) : dict_(dict), file_(file) {}

    // An absent key gives the fallback without complaint. A value that is present but not a finite
    // number is logged and sets bad_; the fallback returned then only lets the reading go on.
    float number(const char* key, float fallback) {
        auto it = dict_.find(key);
        if (it == dict_.end())
            return fallback;
        if (it->is_number()) {
            const float v = it->get<float>();
            if (std::isfinite(v))
                return v;
        } else if (it->is_string()) {
            // Some exporters write numbers as strings.
            const std::string s = it->get<std::string>();
            char* end = nullptr;
            const float v = std::strtof(s.c_str(), &end);
            // strtof stops at the first character it cannot use, so "12px" reads as 12; an unmoved
            // end means there was no number at all, as in "abc". The finite test also turns away
            // "nan" and values too large for a float.
            if (end != s.c_str() && std::isfinite(v))
                return v;
        }
        logError("particle file value not a number: " + file_ + " " + key);
        bad_ = true;
        return fallback;
    }
    // Each channel falls back by itself: a file giving only the red key keeps the fallback's
    // green, blue and alpha.
    ColorF color(const std::string& prefix, ColorF fallback) {
        return {number((prefix + "Red").c_str(), fallback.r), number((prefix + "Green").c_str(), fallback.g),
                number((prefix + "Blue").c_str(), fallback.b),
                number((prefix + "Alpha").c_str(), fallback.a)};
    }
    [[nodiscard]] bool bad() const { return bad_; }

private:
    const Json& dict_;
    const std::string& file_;
    bool bad_ = false;
};

// Keeps the trailing slash, so the result can go straight before a file name: "ani/bomb.plist"
// gives "ani/", a bare "bomb.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::optional<ParticleData> ParticleData::load(const std::string& plistName) {
    auto text = FileUtils::instance().getStringFromFile(plistName);
    if (!text) {
        logError("particle file not found: " + plistName);
        return std::nullopt;
    }
    return parse(*text, plistName);
}

std::optional<ParticleData> ParticleData::parse(std::string_view xml, const std::string& plistName) {
    auto plist = parsePropertyList(xml);
    if (!plist || !plist->is_object()) {
        logError("particle file malformed (not a property list dict): " + plistName);
        return std::nullopt;
    }
    // Has to be tested here, because number() would quietly use its fallback for a missing key.
    for (const char* key : kRequired) {
        if (!plist->contains(key)) {
            logError(std::string("particle file misses the key ") + key + ": " + plistName);
            return std::nullopt;
        }
    }
    Reader in(*plist, plistName);
    ParticleData d;
    const float maxParticles = in.number("maxParticles", 0);
    // Clamped while still a float, since casting a float outside int's range is undefined. A count
    // of -5 becomes 0 and 25000 becomes 10000.
    d.maxParticles = static_cast<int>(std::clamp(maxParticles, 0.0f, static_cast<float>(kMaxParticlesCap)));
    if (maxParticles > kMaxParticlesCap)
        logError("particle file asks for " + std::to_string(static_cast<long long>(maxParticles)) +
                 " particles, cut to " + std::to_string(kMaxParticlesCap) + ": " + plistName);
    d.duration = in.number("duration", -1);
    d.emitterType = static_cast<int>(in.number("emitterType", 0));
    if (d.emitterType != 0)
        logError("particle file not in gravity mode, played as gravity: " + plistName);
    // A negative lifespan becomes 0, for which emissionRate() takes maxParticles itself as the
    // rate instead of dividing.
    d.lifespan = std::max(0.0f, in.number("particleLifespan", 0));
    d.lifespanVariance = in.number("particleLifespanVariance", 0);
    d.angle = in.number("angle", 0);
    d.angleVariance = in.number("angleVariance", 0);
    d.speed = in.number("speed", 0);
    d.speedVariance = in.number("speedVariance", 0);
    d.gravity = {in.number("gravityx", 0), in.number("gravityy", 0)};
    d.radialAccel = in.number("radialAcceleration", 0);
    d.radialAccelVariance = in.number("radialAccelVariance", 0);
    d.tangentialAccel = in.number("tangentialAcceleration", 0);
    d.tangentialAccelVariance = in.number("tangentialAccelVariance", 0);
    d.sourcePositionVariance = {in.number("sourcePositionVariancex", 0),
                                in.number("sourcePositionVariancey", 0)};
    d.startSize = in.number("startParticleSize", 0);
    d.startSizeVariance = in.number("startParticleSizeVariance", 0);
    // The fallback is the marker value, so a file without this key keeps particles at their start
    // size rather than shrinking them to 0.
    d.finishSize = in.number("finishParticleSize", kSizeEqualToStart);
    d.finishSizeVariance = in.number("finishParticleSizeVariance", 0);
    d.rotationStart = in.number("rotationStart", 0);
    d.rotationStartVariance = in.number("rotationStartVariance", 0);
    d.rotationEnd = in.number("rotationEnd", 0);
    d.rotationEndVariance = in.number("rotationEndVariance", 0);
    // The fallbacks are the struct's own initial values: a file that names no colours goes from
    // opaque white to transparent white and so fades out.
    d.startColor = in.color("startColor", d.startColor);
    d.startColorVariance = in.color("startColorVariance", d.startColorVariance);
    d.finishColor = in.color("finishColor", d.finishColor);
    d.finishColorVariance = in.color("finishColorVariance", d.finishColorVariance);
    d.blendSource = static_cast<int>(in.number("blendFuncSource", 770));
    d.blendDestination = static_cast<int>(in.number("blendFuncDestination", 771));
    // Must stay after the last read through the Reader, as the flag is complete only then.
    if (in.bad())
        return std::nullopt;
    if (auto t = plist->find("textureFileName");
        t != plist->end() && t->is_string() && !t->get<std::string>().empty())
        d.textureName = folderOf(plistName) + t->get<std::string>();
    return d;
}

}  // namespace engine
