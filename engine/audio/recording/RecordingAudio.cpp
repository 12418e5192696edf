/*
 * Keeps the player's state and the call log, and leaves the sound itself to hooks that do nothing
 * here. A play or preload first checks that its file exists, and a volume is checked and clamped;
 * a call turned down there changes neither state nor log. Accepted calls run their hook, update
 * the state and end in record(), so a subclass that plays sound shares the same bookkeeping.
 */
#include "engine/audio/recording/RecordingAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"

namespace engine {

using Op = AudioCall::Op;

std::string RecordingAudio::resolve(const std::string& file) {
    if (file.empty()) {
        logError("audio: no file name given");
        return "";
    }
    std::string path = FileUtils::instance().fullPathForFilename(file);
    if (path.empty())
        logError("audio: file not found: " + file);
    return path;
}

// ---- music ----

void RecordingAudio::playMusic(const std::string& file, bool loop) {
    // The path only proves that the file exists; the hook, the state and the log all get the
    // resource name.
    if (resolve(file).empty())
        return;
    if (!startMusic(file, loop))
        return;
    music_ = file;
    musicLoop_ = loop;
    // The new track starts unpaused even when the one before it was paused.
    musicPaused_ = false;
    record(Op::PlayMusic, file, loop, 0, musicVolume_);
}

void RecordingAudio::stopMusic() {
    haltMusic();
    music_.clear();
    musicLoop_ = false;
    musicPaused_ = false;
    record(Op::StopMusic);
}

void RecordingAudio::pauseMusic() {
    if (!music_.empty()) {
        pauseMusicOutput();
        musicPaused_ = true;
    }
    // Logged even with no track to pause: the log holds the calls made, not only those that
    // changed something.
    record(Op::PauseMusic);
}

void RecordingAudio::resumeMusic() {
    if (!music_.empty() && musicPaused_) {
        resumeMusicOutput();
        musicPaused_ = false;
    }
    record(Op::ResumeMusic);
}

void RecordingAudio::setMusicVolume(float volume) {
    // Clamps in place, so 1.5 is stored, applied and logged as 1.00.
    if (!checkedVolume(volume, "music"))
        return;
    musicVolume_ = volume;
    applyMusicVolume(volume);
    record(Op::SetMusicVolume, "", false, 0, volume);
}

bool RecordingAudio::isMusicPlaying() const {
    return !music_.empty() && !musicPaused_ && musicStillSounding();
}

// ---- effects ----

int RecordingAudio::playEffect(const std::string& file, bool loop) {
    if (resolve(file).empty())
        return 0;
    // The id is used up only when the start succeeds, so a failed start leaves no gap. Ids begin
    // at 1, which keeps 0 free to mean that nothing plays.
    const int id = nextEffectId_;
    if (!startEffect(id, file, loop))
        return 0;
    ++nextEffectId_;
    // Only loops are held: nothing here reports the end of a one-shot, so its entry would stay
    // until a stop.
    if (loop)
        looping_[id] = {file, loop};
    record(Op::PlayEffect, file, loop, id, effectsVolume_);
    return id;
}

void RecordingAudio::stopEffect(int id) {
    haltEffect(id);
    looping_.erase(id);
    record(Op::StopEffect, "", false, id, effectsVolume_);
}

void RecordingAudio::stopAllEffects() {
    haltAllEffects();
    looping_.clear();
    record(Op::StopAllEffects);
}

void RecordingAudio::pauseAllEffects() {
    pauseEffectsOutput();
    effectsPaused_ = true;
    record(Op::PauseAllEffects);
}

void RecordingAudio::resumeAllEffects() {
    resumeEffectsOutput();
    effectsPaused_ = false;
    record(Op::ResumeAllEffects);
}

void RecordingAudio::setEffectsVolume(float volume) {
    if (!checkedVolume(volume, "effects"))
        return;
    effectsVolume_ = volume;
    applyEffectsVolume(volume);
    record(Op::SetEffectsVolume, "", false, 0, volume);
}

void RecordingAudio::pauseAll() {
    // Leaves two entries in the log, pauseMusic and then pauseAllEffects.
    pauseMusic();
    pauseAllEffects();
}

void RecordingAudio::resumeAll() {
    resumeMusic();
    resumeAllEffects();
}

void RecordingAudio::preloadMusic(const std::string& file) {
    if (resolve(file).empty())
        return;
    loadAhead(file, true);
    record(Op::PreloadMusic, file);
}

void RecordingAudio::preloadEffect(const std::string& file) {
    if (resolve(file).empty())
        return;
    loadAhead(file, false);
    record(Op::PreloadEffect, file);
}

// ---- log ----

std::vector<std::string> RecordingAudio::callStrings() const {
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const auto& c : calls_)
        out.push_back(c.toString());
    return out;
}

// Replays the log from the oldest call, so an effect whose play entry was cleared or trimmed away
// is not reported. Pauses are passed over: a paused effect still counts.
std::map<int, RecordingAudio::EffectState> RecordingAudio::unstoppedEffects() const {
    std::map<int, EffectState> sounding;
    for (const auto& c : calls_) {
        if (c.op == Op::PlayEffect)
            sounding[c.effectId] = {c.file, c.loop};
        else if (c.op == Op::StopEffect)
            sounding.erase(c.effectId);
        else if (c.op == Op::StopAllEffects)
            sounding.clear();
    }
    return sounding;
}

void RecordingAudio::record(AudioCall::Op op, const std::string& file, bool loop, int effectId,
                            float volume) {
    AudioCall call;
    call.op = op;
    call.file = file;
    call.loop = loop;
    call.effectId = effectId;
    call.volume = volume;
    calls_.push_back(std::move(call));
    // Dropping half at once keeps the costly shift of the vector rare: with a limit of 100000,
    // call 100001 drops 50000 entries and leaves 50001. A limit of 0 turns trimming off.
    if (logLimit_ > 0 && calls_.size() > logLimit_) {
        calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(calls_.size() / 2));
    }
}

bool RecordingAudio::checkedVolume(float& volume, const char* what) {
    // Tested before the clamp, which would let NaN through because every comparison with it is
    // false.
    if (std::isnan(volume)) {
        logError(std::string("audio: ") + what + " volume is not a number; ignored");
        return false;
    }
    volume = std::clamp(volume, 0.0f, 1.0f);
    return true;
}

}  // namespace engine
