#pragma once
// Audio through SDL2_mixer (MP3 and WAV). The device opens at the first sound, not before;
// when none can be opened the service says so once and carries on as the recording backend.
// It keeps RecordingAudio's state and a bounded log of the calls.
//
//   engine::Audio::install(std::make_unique<engine::SdlAudio>());
//   engine::Audio::instance().playMusic("music/startmusic.mp3", true);
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/recording/RecordingAudio.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

class SdlAudio : public RecordingAudio {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the device now; false when there is none (then every call is only recorded).
    bool open();
    [[nodiscard]] bool deviceOpen() const { return state_ == State::Open; }

protected:
    bool startMusic(const std::string& file, bool loop) override;
    void haltMusic() override;
    void pauseMusicOutput() override;
    void resumeMusicOutput() override;
    void applyMusicVolume(float volume) override;
    [[nodiscard]] bool musicStillSounding() const override;
    bool startEffect(int id, const std::string& file, bool loop) override;
    void haltEffect(int id) override;
    void haltAllEffects() override;
    void pauseEffectsOutput() override;
    void resumeEffectsOutput() override;
    void applyEffectsVolume(float volume) override;
    void loadAhead(const std::string& file, bool music) override;

private:
    enum class State { Closed, Open, Unavailable };

    struct Track {
        _Mix_Music* music = nullptr;
        std::vector<std::uint8_t> bytes;  // the music streams from here while it plays
    };
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        std::uint64_t lastUse = 0;
    };

    [[nodiscard]] bool ready();
    _Mix_Music* track(const std::string& file);
    Mix_Chunk* sound(const std::string& file);
    void evictSounds();
    [[nodiscard]] bool chunkPlaying(const Mix_Chunk* chunk) const;
    void close();

    State state_ = State::Closed;
    std::map<std::string, Track> tracks_;
    std::map<std::string, Sound> sounds_;
    std::vector<int> channelOwner_;  // effect id per mixer channel
    std::uint64_t useCounter_ = 0;
};

}  // namespace engine
