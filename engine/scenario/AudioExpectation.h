#pragma once
// The scenario steps over the recorded audio (see docs/scenarios.md):
//   expect-music FILE [loop|once]   the music channel plays FILE (not paused), looped or once
//   expect-music none               the music channel is silent
//   expect-effect FILE              an effect FILE has started and no stop has cut it
//   expect-effect none              every effect started has been stopped
#include <optional>
#include <string>

namespace engine {

class RecordingAudio;

struct AudioExpectation {
    enum class Channel { Music, Effect };

    // What is wrong with the step's text, or nothing when it is well formed.
    [[nodiscard]] static std::optional<std::string> malformed(Channel channel, const std::string& text);
    // Why the audio does not match the step, or nothing when it does.
    [[nodiscard]] static std::optional<std::string> mismatch(const RecordingAudio& audio, Channel channel,
                                                             const std::string& text);
};

}  // namespace engine
