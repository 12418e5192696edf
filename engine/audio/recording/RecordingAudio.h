#pragma once
// Audio without a sound card: keeps the state a player would have (track, loop, paused,
// volumes, looping effects) and an ordered log of the calls, for headless runs and tests.
// With no clock, nothing runs out by itself: music plays until stopped; a one-shot effect is
// over as soon as it starts, a looped one lasts until stopped.
//
//   RecordingAudio audio;
//   audio.playMusic("music/startmusic.mp3", true);
//   EXPECT_EQ(audio.calls().back().toString(), "playMusic music/startmusic.mp3 loop vol=1.00");
//
// It is also the base of SdlAudio, which plays through the hooks below.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/recording/AudioCall.h"

namespace engine {

class RecordingAudio : public Audio {
public:
    struct EffectState {
        std::string file;
        bool loop = false;
    };

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    [[nodiscard]] float musicVolume() const override { return musicVolume_; }
    [[nodiscard]] bool isMusicPlaying() const override;

    int playEffect(const std::string& file, bool loop) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    [[nodiscard]] float effectsVolume() const override { return effectsVolume_; }

    void pauseAll() override;
    void resumeAll() override;

    void preloadMusic(const std::string& file) override;
    void preloadEffect(const std::string& file) override;

    // The log, oldest first; past the limit the oldest half is dropped.
    [[nodiscard]] const std::vector<AudioCall>& calls() const { return calls_; }
    [[nodiscard]] std::vector<std::string> callStrings() const;
    void clearCalls() { calls_.clear(); }
    void setLogLimit(std::size_t limit) { logLimit_ = limit; }

    // The track on the music channel ("" when stopped), its loop flag and whether it is paused.
    [[nodiscard]] const std::string& currentMusic() const { return music_; }
    [[nodiscard]] bool musicLooping() const { return musicLoop_; }
    [[nodiscard]] bool musicPaused() const { return musicPaused_; }
    // Looped effects still playing, by id; whether effects are paused.
    [[nodiscard]] const std::map<int, EffectState>& loopingEffects() const { return looping_; }
    // Effects started and not stopped since (by id, from the log): with no clock, a one-shot
    // effect counts as sounding until a stop cuts it, as it would if it were long enough.
    [[nodiscard]] std::map<int, EffectState> unstoppedEffects() const;
    [[nodiscard]] bool effectsPaused() const { return effectsPaused_; }
    // Full path of a resource name, or "" (logged) when there is none.
    [[nodiscard]] static std::string resolve(const std::string& file);

protected:
    // Backend hooks. The file is the resource name, already known to exist. A start that
    // returns false (a file that does not decode) is neither recorded nor held as playing.
    virtual bool startMusic(const std::string& file, bool loop) { return true; }
    virtual void haltMusic() {}
    virtual void pauseMusicOutput() {}
    virtual void resumeMusicOutput() {}
    virtual void applyMusicVolume(float volume) {}
    // Whether the backend still hears the track (a one-shot track runs out).
    [[nodiscard]] virtual bool musicStillSounding() const { return true; }
    virtual bool startEffect(int id, const std::string& file, bool loop) { return true; }
    virtual void haltEffect(int id) {}
    virtual void haltAllEffects() {}
    virtual void pauseEffectsOutput() {}
    virtual void resumeEffectsOutput() {}
    virtual void applyEffectsVolume(float volume) {}
    virtual void loadAhead(const std::string& file, bool music) {}

private:
    void record(AudioCall::Op op, const std::string& file = "", bool loop = false, int effectId = 0,
                float volume = 0.0f);
    static bool checkedVolume(float& volume, const char* what);

    std::vector<AudioCall> calls_;
    std::size_t logLimit_ = 100000;
    std::string music_;
    bool musicLoop_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    bool effectsPaused_ = false;
    int nextEffectId_ = 1;
    std::map<int, EffectState> looping_;
};

}  // namespace engine
