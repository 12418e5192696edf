/*
 * of() scans a surface once and keeps only the runs of pixels that are not fully opaque, all rows
 * in one list with rowStart_ marking where each begins. opaqueIn() answers from these alone and
 * never needs the surface again. When the pixels cannot be read, the default object is returned,
 * which answers false for every rectangle.
 */
#include "engine/render/Opacity.h"

#include <SDL.h>

#include <cstddef>

namespace engine {
namespace {

// More runs than this (a picture of scattered see-through pixels) are not worth their memory:
// such a picture is taken as not opaque anywhere.
constexpr std::size_t kMaxRuns = 1u << 18;

}  // namespace

Opacity Opacity::of(SDL_Surface* surface) {
    Opacity o;
    // Columns are stored in 16 bits and a run's end may equal the width, so 0xFFFF is the widest
    // that fits.
    if (!surface || surface->w > 0xFFFF)
        return o;
    o.width_ = surface->w;
    const SDL_PixelFormat* f = surface->format;
    if (!SDL_ISPIXELFORMAT_ALPHA(f->format) && !SDL_ISPIXELFORMAT_INDEXED(f->format) &&
        !SDL_HasColorKey(surface)) {
        // Without alpha there is nothing to scan. The zeros give each row an empty range, and
        // their number, height plus one, still tells opaqueIn() the height.
        o.rowStart_.assign(static_cast<std::size_t>(surface->h) + 1, 0);
        o.read_ = true;
        return o;
    }
    // Any other format is read as 32-bit pixels with alpha (a colour key becomes clear pixels).
    SDL_Surface* own = nullptr;
    if (f->BytesPerPixel != 4 || f->Amask == 0 || SDL_HasColorKey(surface)) {
        own = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!own)
            return o;
        surface = own;
    }
    if (SDL_LockSurface(surface) == 0) {
        const std::uint32_t mask = surface->format->Amask;
        o.read_ = true;
        o.rowStart_.reserve(static_cast<std::size_t>(surface->h) + 1);
        for (int y = 0; o.read_ && y < surface->h; ++y) {
            o.rowStart_.push_back(static_cast<std::uint32_t>(o.runs_.size()));
            // Rows are pitch bytes apart, which can be more than the width times four.
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                       static_cast<std::ptrdiff_t>(y) * surface->pitch);
            for (int x = 0; x < surface->w;) {
                if ((row[x] & mask) == mask) {
                    ++x;
                    continue;
                }
                const int first = x;
                // In a row six pixels wide with see-through pixels at 0, 1 and 5, this yields the
                // runs [0, 2) and [5, 6).
                while (x < surface->w && (row[x] & mask) != mask)
                    ++x;
                o.runs_.emplace_back(static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(x));
            }
            // The reset also clears read_, which ends the loop and skips the closing entry below.
            if (o.runs_.size() > kMaxRuns)
                o = Opacity();
        }
        if (o.read_)
            o.rowStart_.push_back(static_cast<std::uint32_t>(o.runs_.size()));
        SDL_UnlockSurface(surface);
    }
    if (own)
        SDL_FreeSurface(own);
    return o;
}

bool Opacity::opaqueIn(int x, int y, int w, int h) const {
    const int rows = static_cast<int>(rowStart_.size()) - 1;
    if (!read_ || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > width_ || y + h > rows)
        return false;
    if (runs_.empty())
        return true;
    // Two half-open ranges overlap when each starts before the other ends. For x = 2 and w = 3,
    // the runs [0, 2) and [5, 6) both miss.
    for (int r = y; r < y + h; ++r)
        for (std::uint32_t i = rowStart_[r]; i < rowStart_[r + 1]; ++i)
            if (runs_[i].first < x + w && runs_[i].second > x)
                return false;
    return true;
}

}  // namespace engine
