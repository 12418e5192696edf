/*
 * Compares what the recorded audio is doing with the text of a scenario step and words the
 * difference. malformed vets the text when the scenario is read; mismatch relies on that, as it
 * takes the first word for granted. Both split the text at white space, so a file name cannot
 * contain a space, and the word none is reserved for silence.
 */
#include "engine/scenario/AudioExpectation.h"

#include <sstream>
#include <vector>

#include "engine/audio/recording/RecordingAudio.h"

namespace engine {
namespace {

constexpr const char* kNone = "none";

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

std::string musicNow(const RecordingAudio& audio) {
    if (audio.currentMusic().empty())
        return "the music channel is silent";
    return "the music channel plays " + audio.currentMusic() + (audio.musicLooping() ? " looped" : " once") +
           (audio.musicPaused() ? ", paused" : "");
}

std::optional<std::string> musicMismatch(const RecordingAudio& audio, const std::vector<std::string>& w) {
    // Paused music counts as silent: it satisfies none and fails a step that names its file.
    const bool silent = audio.currentMusic().empty() || audio.musicPaused();
    if (w[0] == kNone)
        return silent ? std::nullopt : std::optional(musicNow(audio));
    const bool loopAsked = w.size() > 1;
    // Without a second word looping is not compared. With one, anything but loop is taken as once,
    // which malformed has made sure of.
    const bool matches =
        !silent && audio.currentMusic() == w[0] && (!loopAsked || audio.musicLooping() == (w[1] == "loop"));
    if (matches)
        return std::nullopt;
    return "expected music " + w[0] + (loopAsked ? " " + w[1] : "") + ", " + musicNow(audio);
}

std::optional<std::string> effectMismatch(const RecordingAudio& audio, const std::string& file) {
    const auto sounding = audio.unstoppedEffects();
    std::string heard;
    bool found = false;
    // The whole list is gathered even after a hit, since the failure for none names all sounding
    // effects.
    for (const auto& [id, effect] : sounding) {
        heard += (heard.empty() ? "" : ", ") + effect.file;
        found = found || effect.file == file;
    }
    if (file == kNone)
        return sounding.empty() ? std::nullopt : std::optional("effects still sounding: " + heard);
    if (found)
        return std::nullopt;
    return "expected effect " + file + ", sounding: " + (heard.empty() ? kNone : heard);
}

}  // namespace

std::optional<std::string> AudioExpectation::malformed(Channel channel, const std::string& text) {
    const auto w = words(text);
    if (channel == Channel::Effect)
        return w.size() == 1 ? std::nullopt
                             : std::optional<std::string>("'expect-effect' takes one file or none");
    // Accepts 'a.ogg', 'a.ogg loop' and 'none', but neither 'none loop' nor 'a.ogg twice'.
    const bool ok = w.size() == 1 || (w.size() == 2 && w[0] != kNone && (w[1] == "loop" || w[1] == "once"));
    return ok ? std::nullopt
              : std::optional<std::string>("'expect-music' takes a file, loop or once, or none");
}

std::optional<std::string> AudioExpectation::mismatch(const RecordingAudio& audio, Channel channel,
                                                      const std::string& text) {
    const auto w = words(text);
    return channel == Channel::Music ? musicMismatch(audio, w) : effectMismatch(audio, w.at(0));
}

}  // namespace engine
