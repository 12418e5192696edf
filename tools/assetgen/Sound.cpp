/*
 * Renders mono float buffers into 16-bit PCM WAV files and leaves speech and MP3 encoding to
 * external programs. The synth functions add into or scale a buffer the caller owns, so sounds are
 * layered by repeated calls and the sum may pass 1 until normalise scales it. writeWav clips what
 * is still out of range. A step done by an external program counts as successful only on exit
 * status 0.
 */
#include "tools/assetgen/Sound.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>

#include "tools/assetgen/Spawn.h"

bool writeWav(const std::string& path, const Samples& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        return false;
    }
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts what follows its own field: 36 header bytes plus the data. One second
    // is 22050 samples, so 44100 data bytes and 44136 here.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (float v : samples) {
        // Clamping comes before the conversion, as a louder sample would not fit 16 bits. Full
        // scale maps to 32767 and -32767.
        auto s = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
        out.write(reinterpret_cast<const char*>(&s), 2);
    }
    return static_cast<bool>(out);
}

bool wavToMp3(const std::string& wav, const std::string& mp3) {
    return runProgram({"lame", "--quiet", "-b", "64", wav, mp3}) == 0;
}

bool speak(const std::string& voice, const std::string& text, const std::string& wav, int speed, int pitch,
           bool ssml) {
    std::vector<std::string> argv{"espeak-ng",           "-v", voice, "-s", std::to_string(speed), "-p",
                                  std::to_string(pitch), "-w", wav};
    if (ssml) {
        argv.push_back("-m");
    }
    argv.push_back(text);
    return runProgram(argv) == 0;
}

const std::string& mandarinVoice() {
    // The static makes the probe run once per process, and later calls return the same string.
    static const std::string voice = [] {
        // espeak-ng exits with an error for an unknown voice.
        std::string probe =
            std::filesystem::temp_directory_path() / ("assetgen-voice-" + std::to_string(getpid()) + ".wav");
        bool pinyin = runProgram({"espeak-ng", "-v", "cmn-latn-pinyin", "-w", probe, "ni3 hao3"}) == 0;
        std::filesystem::remove(probe);
        return std::string(pinyin ? "cmn-latn-pinyin" : "cmn");
    }();
    return voice;
}

namespace synth {

Samples silence(double seconds) {
    return Samples(static_cast<size_t>(seconds * kSampleRate), 0.0f);
}

void tone(Samples& s, double start, double dur, double f0, double f1, double gain, int wave, double attack,
          double release, double vibratoHz, double vibratoDepth) {
    size_t i0 = static_cast<size_t>(start * kSampleRate);
    size_t n = static_cast<size_t>(dur * kSampleRate);
    if (s.size() < i0 + n) {
        s.resize(i0 + n, 0.0f);
    }
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // The glide is even in pitch, not in Hz: 520 to 780 passes about 637 halfway, not 650.
        // Both ends must be above zero.
        double f = f0 * std::pow(f1 / f0, t / dur);
        if (vibratoHz > 0) {
            f *= 1 + vibratoDepth * std::sin(2 * M_PI * vibratoHz * t);
        }
        // Phase is summed sample by sample so that a changing frequency bends the wave without
        // jumps, which would click.
        phase += f / kSampleRate;
        double p = phase - std::floor(phase);
        double v = 0;
        switch (wave) {
            case 0:
                v = std::sin(2 * M_PI * p);
                break;
            case 1:
                v = 4 * std::abs(p - 0.5) - 1;
                break;
            case 2:
                v = p < 0.5 ? 0.6 : -0.6;
                break;
            default:
                v = (2 * p - 1) * 0.7;
                break;
        }
        // The lowest of full level, attack ramp and release ramp wins. The 1e-4 floor avoids
        // dividing by zero.
        double env = std::min({1.0, t / std::max(attack, 1e-4), (dur - t) / std::max(release, 1e-4)});
        s[i0 + i] += static_cast<float>(v * gain * std::max(0.0, env));
    }
}

void noise(Samples& s, double start, double dur, double gain, double cutoff, double attack, double release,
           unsigned seed) {
    size_t i0 = static_cast<size_t>(start * kSampleRate);
    size_t n = static_cast<size_t>(dur * kSampleRate);
    if (s.size() < i0 + n) {
        s.resize(i0 + n, 0.0f);
    }
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    // Share of the gap to the new random value closed per sample: a cutoff of 500 gives about
    // 0.13, and lower cutoffs also sound quieter.
    double a = 1 - std::exp(-2 * M_PI * cutoff / kSampleRate), y = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        y += a * (u(rng) - y);
        double env = std::min({1.0, t / std::max(attack, 1e-4), (dur - t) / std::max(release, 1e-4)});
        s[i0 + i] += static_cast<float>(y * gain * std::max(0.0, env));
    }
}

void tremolo(Samples& s, double hz, double depth) {
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // The gain swings between 1 - depth and 1, so a depth of 0.6 gives 0.4 to 1.
        s[i] *= static_cast<float>(1 - depth * (0.5 + 0.5 * std::sin(2 * M_PI * hz * t)));
    }
}

void normalise(Samples& s, float peak) {
    float m = 0;
    for (float v : s) {
        m = std::max(m, std::abs(v));
    }
    // An empty or silent buffer has no peak to divide by and stays as it is.
    if (m > 0) {
        for (float& v : s) {
            v *= peak / m;
        }
    }
}

double melody(Samples& s, double start, double beat, const std::vector<std::pair<int, double>>& notes,
              double gain, int wave) {
    double t = start;
    for (auto [semi, beats] : notes) {
        double dur = beats * beat;
        if (semi != 99) {
            double f = 440.0 * std::pow(2.0, semi / 12.0);
            // Sounding 95% of the length separates repeated notes, and the release takes at most
            // half of it.
            tone(s, t, dur * 0.95, f, f, gain, wave, 0.01, std::min(0.12, dur * 0.5));
        }
        t += dur;
    }
    return t;
}

}  // namespace synth
