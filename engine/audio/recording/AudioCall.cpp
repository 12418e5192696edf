/*
 * Turns a logged call into one line of text: the operation's name, then only the fields that
 * matter for that operation. Other fields stay out of the text even when the record fills them, as
 * with the volume kept for a stopped effect.
 */
#include "engine/audio/recording/AudioCall.h"

#include <cstdio>

namespace engine {

namespace {
// Always two decimals, so 0.2f reads "0.20"; snprintf cuts a number too long for the buffer.
std::string twoDecimals(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}
}  // namespace

const char* AudioCall::opName(Op op) {
    switch (op) {
        case Op::PlayMusic:
            return "playMusic";
        case Op::StopMusic:
            return "stopMusic";
        case Op::PauseMusic:
            return "pauseMusic";
        case Op::ResumeMusic:
            return "resumeMusic";
        case Op::SetMusicVolume:
            return "setMusicVolume";
        case Op::PlayEffect:
            return "playEffect";
        case Op::StopEffect:
            return "stopEffect";
        case Op::StopAllEffects:
            return "stopAllEffects";
        case Op::PauseAllEffects:
            return "pauseAllEffects";
        case Op::ResumeAllEffects:
            return "resumeAllEffects";
        case Op::SetEffectsVolume:
            return "setEffectsVolume";
        case Op::PreloadMusic:
            return "preloadMusic";
        case Op::PreloadEffect:
            return "preloadEffect";
    }
    // The switch has no default, so a compiler can warn of an operation left without a name; only
    // a value outside the enum gets here.
    return "?";
}

std::string AudioCall::toString() const {
    std::string s = opName(op);
    switch (op) {
        case Op::PlayMusic:
            return s + " " + file + (loop ? " loop" : " once") + " vol=" + twoDecimals(volume);
        case Op::PlayEffect:
            return s + " " + file + (loop ? " loop" : " once") + " #" + std::to_string(effectId) +
                   " vol=" + twoDecimals(volume);
        case Op::StopEffect:
            return s + " #" + std::to_string(effectId);
        case Op::SetMusicVolume:
        case Op::SetEffectsVolume:
            return s + " " + twoDecimals(volume);
        case Op::PreloadMusic:
        case Op::PreloadEffect:
            return s + " " + file;
        // These operations have nothing to add to their name.
        default:
            return s;
    }
}

}  // namespace engine
