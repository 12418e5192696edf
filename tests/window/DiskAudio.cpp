/*
 * Reads back the raw samples of the audio device's file while it may still grow, so that tests can
 * tell sound from silence. The waits poll size() and peak() with kBound as their limit and keep
 * nothing between calls, so each look goes to the file anew.
 */
#include "DiskAudio.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "GameWindow.h"

namespace window_test {

std::size_t DiskAudio::size() const {
    std::error_code ec;
    const auto n = std::filesystem::file_size(path_, ec);
    return ec ? 0 : std::size_t(n);
}

int DiskAudio::peak(std::size_t from, std::size_t to) const {
    // An odd offset is rounded down to the start of a 16-bit sample: 7 becomes 6.
    from &= ~std::size_t(1);
    if (to <= from)
        return 0;
    std::ifstream in(path_, std::ios::binary);
    in.seekg(std::streamoff(from));
    std::vector<char> bytes(to - from);
    in.read(bytes.data(), std::streamsize(bytes.size()));
    const auto got = std::size_t(in.gcount()) / 2;
    int loudest = 0;
    for (std::size_t i = 0; i < got; ++i) {
        const auto lo = std::uint8_t(bytes[2 * i]), hi = std::uint8_t(bytes[2 * i + 1]);
        // Low byte first and signed: 0x38, 0xff is -200, which still counts as silence.
        const auto sample = std::int16_t(std::uint16_t(lo | (hi << 8)));
        loudest = std::max(loudest, std::abs(int(sample)));
    }
    return loudest;
}

bool DiskAudio::waitSound(std::size_t from) const {
    return waitFor([&] { return peak(from, size()) > kSilence; }, kBound);
}

bool DiskAudio::silentFor(std::size_t from, double seconds, int& peakSeen) const {
    // Stays -1 when the samples do not arrive in time.
    peakSeen = -1;
    const auto to = from + std::size_t(seconds * kBytesPerSecond);
    if (!waitFor([&] { return size() >= to; }, kBound))
        return false;
    peakSeen = peak(from, to);
    return peakSeen <= kSilence;
}

}  // namespace window_test
