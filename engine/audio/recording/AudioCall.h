#pragma once
// One call made to the audio service, as RecordingAudio keeps it: the operation, the file and
// loop flag of a play, the effect id, and the volume in force (the new one for a volume call).
#include <string>

namespace engine {

struct AudioCall {
    enum class Op {
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        SetMusicVolume,
        PlayEffect,
        StopEffect,
        StopAllEffects,
        PauseAllEffects,
        ResumeAllEffects,
        SetEffectsVolume,
        PreloadMusic,
        PreloadEffect,
    };

    Op op = Op::PlayMusic;
    std::string file;
    bool loop = false;
    int effectId = 0;
    float volume = 0.0f;

    // "playMusic music/a.mp3 loop vol=0.20", "stopEffect #3", "setMusicVolume 0.50"
    [[nodiscard]] std::string toString() const;
    [[nodiscard]] static const char* opName(Op op);
};

}  // namespace engine
