#pragma once
// An RGB picture of the screen or of a headless shot, and how two of them compare.
#include <cstdint>
#include <string>
#include <vector>

namespace window_test {

struct Box {
    int x = 0, y = 0, w = 0, h = 0;  // pixels, top-left origin
};

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // rows top first

    [[nodiscard]] bool empty() const { return width == 0 || height == 0; }
    [[nodiscard]] const std::uint8_t* at(int x, int y) const {
        return &rgb[(std::size_t(y) * width + x) * 3];
    }

    static Frame load(const std::string& pngPath);  // empty when it cannot be read
    bool save(const std::string& pngPath) const;
};

// A pixel counts as different when one of its channels differs by more than this.
constexpr int kPixelTolerance = 48;

// The share (0 to 1) of the reference's pixels in refBox that differ from the frame's pixels at
// the same place of frameBox: each reference pixel is looked up at its proportional place, so a
// window that draws the same design at another pixel size compares with the reference.
double differingShare(const Frame& frame, Box frameBox, const Frame& reference, Box refBox);
// The part `from` of a frame at the pixel size of `like`'s part `to`, pasted over a copy of `like`.
Frame resampled(const Frame& frame, Box from, const Frame& like, Box to);
// The reference in grey with the differing pixels in red, for a look at what differs.
Frame differences(const Frame& frame, const Frame& reference);

}  // namespace window_test
