/*
 * Moves pictures between PNG files and tightly packed RGB bytes, and compares two of them. The
 * share and the picture of differences rest on the same per-channel tolerance test, and
 * differingShare and resampled map pixels between boxes by the same formula, so a resampled
 * picture lines up with what the share looked at. Failure shows in the result: an empty frame,
 * false, or a share of 1.
 */
#include "Frame.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace window_test {

Frame Frame::load(const std::string& pngPath) {
    Frame f;
    SDL_Surface* raw = IMG_Load(pngPath.c_str());
    if (!raw)
        return f;
    // A PNG may load in another pixel format; at() and the size of rgb rely on three bytes a pixel
    // in R, G, B order.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(raw);
    if (!s)
        return f;
    f.width = s->w;
    f.height = s->h;
    f.rgb.resize(std::size_t(f.width) * f.height * 3);
    for (int y = 0; y < f.height; ++y) {
        // Surface rows may be padded, so the source steps by pitch, while rgb holds width * 3
        // bytes a row without gaps.
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + std::size_t(y) * s->pitch;
        std::copy(row, row + f.width * 3, f.rgb.begin() + std::ptrdiff_t(y) * f.width * 3);
    }
    SDL_FreeSurface(s);
    return f;
}

bool Frame::save(const std::string& pngPath) const {
    if (empty())
        return false;
    // With an error code nothing is thrown here; a folder that could not be made shows as a failed
    // save below.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(pngPath).parent_path(), ec);
    // The surface borrows the bytes of rgb, so freeing it leaves the vector as it was.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgb.data()), width, height,
                                                        24, width * 3, SDL_PIXELFORMAT_RGB24);
    if (!s)
        return false;
    const bool ok = IMG_SavePNG(s, pngPath.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

namespace {

// Exactly the tolerance still matches: 100 against 148 is the same, 100 against 149 differs.
bool differs(const std::uint8_t* a, const std::uint8_t* b) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(int(a[c]) - int(b[c])) > kPixelTolerance)
            return true;
    return false;
}

}  // namespace

double differingShare(const Frame& frame, Box frameBox, const Frame& reference, Box refBox) {
    if (frame.empty() || reference.empty() || refBox.w <= 0 || refBox.h <= 0 || frameBox.w <= 0 ||
        frameBox.h <= 0)
        return 1.0;
    long differing = 0;
    for (int y = 0; y < refBox.h; ++y) {
        // Scales the pixel's centre: with heights 768 and 900, y = 100 gives 100.5 * 900 / 768 =
        // 117.8, so row 117.
        const int fy = frameBox.y + int((y + 0.5) * frameBox.h / refBox.h);
        for (int x = 0; x < refBox.w; ++x) {
            const int fx = frameBox.x + int((x + 0.5) * frameBox.w / refBox.w);
            if (fx < 0 || fy < 0 || fx >= frame.width || fy >= frame.height) {
                // A place off the frame counts against the share, as the divisor stays the whole
                // of refBox.
                ++differing;
                continue;
            }
            // Renderers filter and round edges their own way: a pixel that matches one of the
            // reference's pixels next to it is the same picture.
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy) {
                for (int dx = -1; dx <= 1 && !matched; ++dx) {
                    // Clamped to the picture, not to refBox, so neighbours just outside the box
                    // can match too.
                    const int rx = std::clamp(refBox.x + x + dx, 0, reference.width - 1);
                    const int ry = std::clamp(refBox.y + y + dy, 0, reference.height - 1);
                    matched = !differs(frame.at(fx, fy), reference.at(rx, ry));
                }
            }
            if (!matched)
                ++differing;
        }
    }
    return double(differing) / (double(refBox.w) * refBox.h);
}

Frame resampled(const Frame& frame, Box from, const Frame& like, Box to) {
    // The copy shows through around `to` and wherever the source place is off the frame. `to` has
    // to lie within `like`.
    Frame out = like;
    for (int y = 0; y < to.h; ++y) {
        const int fy = from.y + int((y + 0.5) * from.h / to.h);
        for (int x = 0; x < to.w; ++x) {
            const int fx = from.x + int((x + 0.5) * from.w / to.w);
            if (fx < 0 || fy < 0 || fx >= frame.width || fy >= frame.height)
                continue;
            std::copy_n(frame.at(fx, fy), 3, &out.rgb[(std::size_t(to.y + y) * out.width + to.x + x) * 3]);
        }
    }
    return out;
}

Frame differences(const Frame& frame, const Frame& reference) {
    Frame d = reference;
    if (frame.width != reference.width || frame.height != reference.height)
        return d;
    for (int y = 0; y < d.height; ++y) {
        for (int x = 0; x < d.width; ++x) {
            auto* p = &d.rgb[(std::size_t(y) * d.width + x) * 3];
            const bool red = differs(frame.at(x, y), reference.at(x, y));
            // Half the mean brightness, at most 765 / 6 = 127, so that the red stands out.
            const auto grey = std::uint8_t((p[0] + p[1] + p[2]) / 6);
            p[0] = red ? 255 : grey;
            p[1] = red ? 0 : grey;
            p[2] = red ? 0 : grey;
        }
    }
    return d;
}

}  // namespace window_test
