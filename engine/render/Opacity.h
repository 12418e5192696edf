#pragma once
// Where a picture lets nothing through, read once when it is loaded: for each row, the runs of
// pixels that are not fully opaque. A rectangle with none of them needs no blending at full
// opacity, so a panel whose corners are round still has an opaque centre and edges.
//
//   Opacity o = Opacity::of(surface);
//   if (o.opaqueIn(x, y, w, h)) ...  // copy unblended
#include <cstdint>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace engine {

class Opacity {
public:
    // Nothing opaque: what a picture whose pixels were not read (or change, like a video's) has.
    Opacity() = default;
    static Opacity of(SDL_Surface* surface);

    [[nodiscard]] bool all() const { return read_ && runs_.empty(); }
    // The rectangle (pixels, top-left origin) lies within the picture and every pixel of it is
    // fully opaque.
    [[nodiscard]] bool opaqueIn(int x, int y, int w, int h) const;

private:
    bool read_ = false;
    int width_ = 0;
    std::vector<std::uint32_t> rowStart_;  // row y's runs are [rowStart_[y], rowStart_[y + 1])
    std::vector<std::pair<std::uint16_t, std::uint16_t>> runs_;  // [first, end) columns
};

}  // namespace engine
