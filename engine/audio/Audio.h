#pragma once
// Sound: one music channel and any number of sound effects. Files are resource names, looked up
// through FileUtils; a name that finds no file is logged and plays nothing. Volumes run from 0
// to 1. The default instance only records (headless runs, tests); the application installs
// SdlAudio in window mode.
//
//   auto& audio = engine::Audio::instance();
//   audio.playMusic("music/mapmusic.mp3", true);
//   int id = audio.playEffect("music/a.mp3", false);
#include <memory>
#include <string>

#include "engine/base/Module.h"

namespace engine {

class Audio : public Module<Audio> {
public:
    virtual ~Audio() = default;
    static std::unique_ptr<Audio> createDefault();

    // A new track replaces the one playing.
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    [[nodiscard]] virtual float musicVolume() const = 0;
    // Started and neither paused, stopped nor run out.
    [[nodiscard]] virtual bool isMusicPlaying() const = 0;

    // The effect's id, or 0 when nothing plays.
    virtual int playEffect(const std::string& file, bool loop) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    [[nodiscard]] virtual float effectsVolume() const = 0;

    // Music and effects together (the application going to the background and back).
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;

    // Loads a file ahead of its first use.
    virtual void preloadMusic(const std::string& file) = 0;
    virtual void preloadEffect(const std::string& file) = 0;
};

}  // namespace engine
