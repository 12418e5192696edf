/*
 * Hands music and effects to the engine's audio player; playMusic and playEffect read their switch
 * and volume from `userData` again at each call, so a changed setting counts from the next start.
 * `pmusic_` holds the last name playMusic accepted and decides whether a request is a repeat. The
 * other music calls clear it, which lets the same name start again.
 */
#include "core/manager/MusicManager.h"

#include "core/global/Globals.h"
#include "engine/audio/Audio.h"

namespace core {
namespace {

constexpr float kFmVolume = 0.8f;

// A switch of `sysData`; a record without it keeps the switch's default.
bool sysSwitch(const char* key, bool fallback) {
    const auto& user = G().userData;
    if (!user.is_object() || !user.contains("sysData") || !user["sysData"].is_object())
        return fallback;
    const auto& v = user["sysData"].value(key, engine::Json());
    return v.is_boolean() ? v.get<bool>() : fallback;
}

// A volume of `sysData` in per cent, as 0 to 1.
float sysVolume(const char* key, double fallback) {
    const auto& user = G().userData;
    double percent = fallback;
    if (user.is_object() && user.contains("sysData") && user["sysData"].is_object()) {
        const auto& v = user["sysData"].value(key, engine::Json());
        if (v.is_number())
            percent = v.get<double>();
    }
    // Settings out of range are clamped: 150 becomes 100 and gives 1.0, -5 gives 0.
    if (percent < 0)
        percent = 0;
    if (percent > 100)
        percent = 100;
    return static_cast<float>(percent * 0.01);
}

}  // namespace

MusicManager& MusicManager::init() {
    pmusic_.clear();
    return *this;
}

void MusicManager::playMusic(const std::string& name, bool isloop) {
    if (!sysSwitch("yinyue", true)) {
        pmusic_.clear();
        return;
    }
    if (name == pmusic_)
        return;
    // The name is stored before the desktop check, so pmusic() answers there too although nothing
    // is played.
    pmusic_ = name;
    if (G().IS_PC)
        return;
    auto& audio = engine::Audio::instance();
    audio.setMusicVolume(sysVolume("yinyueNum", 50));
    audio.playMusic(name, isloop);
}

void MusicManager::playFMAudio(const std::string& name, bool isloop) {
    // With the name forgotten, a later playMusic of the earlier track is not taken for a repeat.
    pmusic_.clear();
    auto& audio = engine::Audio::instance();
    audio.setMusicVolume(kFmVolume);
    audio.playMusic(name, isloop);
}

void MusicManager::playEffect(const std::string& name, bool isloop) {
    if (!sysSwitch("yinxiao", true))
        return;
    auto& audio = engine::Audio::instance();
    audio.setEffectsVolume(sysVolume("yinxiaoNum", 100));
    audio.playEffect(name, isloop);
}

void MusicManager::stopMusic() {
    pmusic_.clear();
    engine::Audio::instance().stopMusic();
}

void MusicManager::stopEffects() {
    engine::Audio::instance().stopAllEffects();
}

}  // namespace core
