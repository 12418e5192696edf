#pragma once
// Sounds of the game: synthesised samples written as WAV, speech by espeak-ng, MP3 by lame.
#include <string>
#include <vector>

inline constexpr int kSampleRate = 22050;

// Mono samples in −1..1 at kSampleRate.
using Samples = std::vector<float>;

[[nodiscard]] bool writeWav(const std::string& path, const Samples& samples);
// Encodes a WAV file to MP3 (lame); the WAV is left in place.
[[nodiscard]] bool wavToMp3(const std::string& wav, const std::string& mp3);
// Speaks `text` with an espeak-ng voice into a WAV file.
[[nodiscard]] bool speak(const std::string& voice, const std::string& text, const std::string& wav,
                         int speed = 150, int pitch = 55, bool ssml = false);
// The espeak-ng voice for Mandarin prompts: "cmn-latn-pinyin" when installed, else "cmn".
[[nodiscard]] const std::string& mandarinVoice();

// Building blocks for synthesised sounds.
namespace synth {
// Adds a tone from f0 to f1 Hz (exponential glide) at `start` seconds for `dur` seconds.
// wave: 0 sine, 1 triangle, 2 square, 3 saw. Envelope: attack and release in seconds.
void tone(Samples& s, double start, double dur, double f0, double f1, double gain, int wave,
          double attack = 0.01, double release = 0.05, double vibratoHz = 0, double vibratoDepth = 0);
// Adds white noise through a one-pole low-pass (cutoff in Hz).
void noise(Samples& s, double start, double dur, double gain, double cutoff, double attack, double release,
           unsigned seed);
// Amplitude tremolo over the whole buffer.
void tremolo(Samples& s, double hz, double depth);
// Scales the peak to `peak`.
void normalise(Samples& s, float peak = 0.85f);
// Empty buffer of that many seconds.
[[nodiscard]] Samples silence(double seconds);
// Plays a melody: notes as (semitones from A4, beats), 99 = rest; returns the end time.
double melody(Samples& s, double start, double beat, const std::vector<std::pair<int, double>>& notes,
              double gain, int wave);
}  // namespace synth
