#pragma once
// What SDL's disk audio driver wrote: the device's samples as they reached it, signed 16-bit
// stereo at 44.1 kHz (the mixer's format), appended in real time while the device is open.
#include <cstddef>
#include <string>

namespace window_test {

class DiskAudio {
public:
    static constexpr std::size_t kBytesPerSecond = 44100 * 2 * 2;
    // Louder than this is sound; the quietest sound of the game (music at 0.2) is far louder.
    static constexpr int kSilence = 200;

    explicit DiskAudio(std::string path) : path_(std::move(path)) {}
    [[nodiscard]] const std::string& path() const { return path_; }

    // Bytes written so far (0 while the device has never opened).
    [[nodiscard]] std::size_t size() const;
    // The loudest sample's magnitude in bytes [from, to) of the file.
    [[nodiscard]] int peak(std::size_t from, std::size_t to) const;

    // Waits until a sample after `from` is louder than silence.
    bool waitSound(std::size_t from) const;
    // Waits until `seconds` of samples after `from` are written; true when all are silent.
    // `peakSeen` is the loudest of them.
    bool silentFor(std::size_t from, double seconds, int& peakSeen) const;

private:
    std::string path_;
};

}  // namespace window_test
