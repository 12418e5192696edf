/*
 * Draws shapes and pictures into a 32-bit RGBA surface held in straight, not premultiplied, alpha.
 * Each shape method describes itself as a signed distance function, fillSdf turns distances into
 * coverage, and blend composites the pixel over what is there. Pictures take another path, through
 * blit, which samples in premultiplied form and ends in the same blend. Calls stack in order, and
 * dropShadow works on what has been drawn so far, so it comes after the picture. Once release()
 * has handed the surface over, the canvas must not be drawn on.
 */
#include "tools/assetgen/Canvas.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

namespace {

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Projects the point onto the segment and clamps to its ends, which is what gives strokes round
// caps. From (0,0)-(10,0) to (13,4) the projection 1.3 is clamped to 1, leaving (3,4) and a
// distance of 5. A segment of zero length acts as a point.
float sdSegment(float px, float py, float ax, float ay, float bx, float by) {
    float pax = px - ax, pay = py - ay, bax = bx - ax, bay = by - ay;
    float len2 = bax * bax + bay * bay;
    float h = len2 > 0 ? clamp01((pax * bax + pay * bay) / len2) : 0;
    float dx = pax - bax * h, dy = pay - bay * h;
    return std::sqrt(dx * dx + dy * dy);
}

// Symmetry folds the point into one quadrant, where the box is shrunk by r and the result grown
// back by r. For half sizes 10 and r 4 the centre gives -10, and the square corner gives about
// 1.66, so it is cut off. r must not exceed either half size; the callers clamp it.
float sdRoundRect(float px, float py, float cx, float cy, float hw, float hh, float r) {
    float qx = std::abs(px - cx) - hw + r;
    float qy = std::abs(py - cy) - hh + r;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float sdPolygon(float px, float py, const std::vector<Point>& v) {
    float d = 1e9f;
    bool inside = false;
    // j trails i and starts at the last vertex, so the outline closes itself.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        d = std::min(d, sdSegment(px, py, v[j].x, v[j].y, v[i].x, v[i].y));
        // Even-odd crossing test. Comparing both ends with the same strict sign counts a shared
        // vertex once and skips horizontal edges, so the division never meets a zero height.
        if (((v[i].y > py) != (v[j].y > py)) &&
            (px < (v[j].x - v[i].x) * (py - v[i].y) / (v[j].y - v[i].y) + v[i].x)) {
            inside = !inside;
        }
    }
    return inside ? -d : d;
}

// Averages are taken in this form so that the colour of transparent pixels does not bleed into
// visible ones.
struct Rgba {
    float r, g, b, a;  // premultiplied
};

// Coordinates beyond the border repeat the edge pixel, which lets halve and blit ask for a
// neighbour without checking. The surface must have four bytes per pixel.
Rgba readPremul(SDL_Surface* s, int x, int y) {
    x = std::clamp(x, 0, s->w - 1);
    y = std::clamp(y, 0, s->h - 1);
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    uint32_t v = *reinterpret_cast<const uint32_t*>(p);
    uint8_t r, g, b, a;
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    float fa = a / 255.0f;
    return {r / 255.0f * fa, g / 255.0f * fa, b / 255.0f * fa, fa};
}

// Halves a surface with a 2×2 box filter (premultiplied), for clean strong shrinking.
SurfacePtr halve(SDL_Surface* s) {
    int w = std::max(1, s->w / 2), h = std::max(1, s->h / 2);
    SurfacePtr out = makeSurface(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Rgba acc{0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                // Bit 0 of k picks the column and bit 1 the row. An odd last column or row is
                // dropped, so width 5 becomes 2; a side of 1 stays 1 and is read twice.
                Rgba p = readPremul(s, x * 2 + (k & 1), y * 2 + (k >> 1));
                acc.r += p.r, acc.g += p.g, acc.b += p.b, acc.a += p.a;
            }
            float a = acc.a / 4;
            uint8_t A = static_cast<uint8_t>(std::lround(a * 255));
            // Returns to straight alpha. One opaque white pixel among three clear ones averages to
            // alpha 0.25, yet its colour comes back as full 255.
            auto ch = [&](float v) {
                return a > 0 ? static_cast<uint8_t>(std::lround(clamp01(v / 4 / a) * 255)) : 0;
            };
            auto* p = static_cast<uint8_t*>(out->pixels) + y * out->pitch + x * 4;
            *reinterpret_cast<uint32_t*>(p) = SDL_MapRGBA(out->format, ch(acc.r), ch(acc.g), ch(acc.b), A);
        }
    }
    return out;
}

}  // namespace

Color Color::hex(uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

// The leading # is optional. stoul throws when the text holds no hex digits, and hex looks only at
// the low 24 bits.
Color Color::parse(const std::string& text) {
    std::string digits = text.starts_with('#') ? text.substr(1) : text;
    return hex(static_cast<uint32_t>(std::stoul(digits, nullptr, 16)));
}

// t is not clamped here, so callers keep it within 0..1.
Color Color::mix(const Color& o, float t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

// y0 and y1 are canvas coordinates, not relative to the shape. From 10 to 110, y = 35 gives a
// quarter of the way. The minimum span of 1 avoids dividing by zero when both are equal.
Paint Paint::vertical(Color top, Color bottom, float y0, float y1) {
    return Paint(
        [=](float, float y) { return top.mix(bottom, clamp01((y - y0) / std::max(1.0f, y1 - y0))); });
}

// radius must be above zero; beyond it the outer colour continues.
Paint Paint::radial(Color inner, Color outer, float cx, float cy, float radius) {
    return Paint([=](float x, float y) {
        float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
        return inner.mix(outer, clamp01(d / radius));
    });
}

SurfacePtr makeSurface(int w, int h) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, 0);
    return {s, &SDL_FreeSurface};
}

Canvas::Canvas(int w, int h) : surface_(makeSurface(w, h)), w_(w), h_(h) {}

// surface_ is declared before w_ and h_, so it is initialised first and the sizes can be read from
// it. Reordering those members would read a null pointer.
Canvas::Canvas(SurfacePtr surface) : surface_(std::move(surface)), w_(surface_->w), h_(surface_->h) {
    if (surface_->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion runs before reset frees the old surface. Pixel code below indexes bytes
        // as r, g, b, a and depends on this format.
        surface_.reset(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
}

// Overwrites instead of blending, and truncates: 0.5 is stored as 127, where blend would round to
// 128. Components must lie in 0..1.
void Canvas::clear(Color c) {
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            auto* p = static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
            p[0] = static_cast<uint8_t>(c.r * 255), p[1] = static_cast<uint8_t>(c.g * 255);
            p[2] = static_cast<uint8_t>(c.b * 255), p[3] = static_cast<uint8_t>(c.a * 255);
        }
    }
}

void Canvas::blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) {
        return;
    }
    float sa = clamp01(c.a * coverage);
    if (sa <= 0) {
        return;
    }
    auto* p = static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;  // RGBA32: bytes r g b a
    float da = p[3] / 255.0f;
    // Source-over for straight alpha. oa is at least sa, which is above zero here, so the division
    // is sound. Half-covering white gives 128 grey over opaque black, but stays pure white with
    // alpha 128 over a clear pixel.
    float oa = sa + da * (1 - sa);
    auto mixc = [&](float s, uint8_t d) {
        float v = (s * sa + d / 255.0f * da * (1 - sa)) / oa;
        return static_cast<uint8_t>(std::lround(clamp01(v) * 255));
    };
    p[0] = mixc(c.r, p[0]);
    p[1] = mixc(c.g, p[1]);
    p[2] = mixc(c.b, p[2]);
    p[3] = static_cast<uint8_t>(std::lround(oa * 255));
}

void Canvas::fillSdf(float x0, float y0, float x1, float y1, const std::function<float(float, float)>& sdf,
                     const Paint& paint) {
    // The box only limits the scan, so it has to enclose the shape. It grows by one pixel for the
    // soft edge and is clipped to the canvas.
    int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1),
        iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    int ix1 = std::min(w_, static_cast<int>(std::ceil(x1)) + 1),
        iy1 = std::min(h_, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y < iy1; ++y) {
        for (int x = ix0; x < ix1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // Coverage at the pixel centre: distance -0.5 or less is full, 0 is half, 0.5 or more
            // is none. The sdf must therefore be in pixels for the edge to be one pixel wide.
            float cov = clamp01(0.5f - sdf(px, py));
            if (cov > 0) {
                blend(x, y, paint.at(px, py), cov);
            }
        }
    }
}

void Canvas::roundRect(float x, float y, float w, float h, float r, const Paint& paint) {
    float cx = x + w / 2, cy = y + h / 2;
    // An oversized radius gives a pill: 100 on a 180×80 box becomes 40.
    r = std::min({r, w / 2, h / 2});
    fillSdf(
        x, y, x + w, y + h, [=](float px, float py) { return sdRoundRect(px, py, cx, cy, w / 2, h / 2, r); },
        paint);
}

void Canvas::roundRectRing(float x, float y, float w, float h, float r, float width, const Paint& paint) {
    float cx = x + w / 2, cy = y + h / 2;
    r = std::min({r, w / 2, h / 2});
    fillSdf(
        x, y, x + w, y + h,
        [=](float px, float py) {
            float d = sdRoundRect(px, py, cx, cy, w / 2, h / 2, r);
            // Keeps a band running inwards from the outline. With width 4, d = -2 stays inside at
            // -2, while d = -6 becomes 2 and is left out.
            return std::max(d, -d - width);
        },
        paint);
}

void Canvas::circle(float cx, float cy, float r, const Paint& paint) {
    fillSdf(
        cx - r, cy - r, cx + r, cy + r, [=](float px, float py) { return std::hypot(px - cx, py - cy) - r; },
        paint);
}

// Unlike roundRectRing, the band straddles r: radius 50 and width 4 cover 48 to 52.
void Canvas::ring(float cx, float cy, float r, float width, const Paint& paint) {
    fillSdf(
        cx - r - width, cy - r - width, cx + r + width, cy + r + width,
        [=](float px, float py) { return std::abs(std::hypot(px - cx, py - cy) - r) - width / 2; }, paint);
}

void Canvas::ellipse(float cx, float cy, float rx, float ry, const Paint& paint) {
    float m = std::min(rx, ry);
    fillSdf(
        cx - rx, cy - ry, cx + rx, cy + ry,
        [=](float px, float py) {
            float nx = (px - cx) / rx, ny = (py - cy) / ry;
            // An approximate distance, exact on the short axis. Along the long axis it grows more
            // slowly, so the edge there is softer. Both radii must be above zero.
            return (std::sqrt(nx * nx + ny * ny) - 1) * m;
        },
        paint);
}

void Canvas::line(float x0, float y0, float x1, float y1, float width, const Paint& paint) {
    float hw = width / 2;
    fillSdf(
        std::min(x0, x1) - hw, std::min(y0, y1) - hw, std::max(x0, x1) + hw, std::max(y0, y1) + hw,
        [=](float px, float py) { return sdSegment(px, py, x0, y0, x1, y1) - hw; }, paint);
}

void Canvas::polyline(const std::vector<Point>& pts, float width, const Paint& paint) {
    if (pts.size() < 2) {
        return;
    }
    float hw = width / 2;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto p : pts) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // Segment by segment keeps the cost proportional to the stroke, not to the whole box.
    for (size_t i = 1; i < pts.size(); ++i) {
        Point a = pts[i - 1], b = pts[i];
        // The last segment has no successor, so c repeats b.
        Point c = i + 1 < pts.size() ? pts[i + 1] : b;
        fillSdf(
            std::min(a.x, b.x) - hw, std::min(a.y, b.y) - hw, std::max(a.x, b.x) + hw,
            std::max(a.y, b.y) + hw,
            [=](float px, float py) {
                float d = sdSegment(px, py, a.x, a.y, b.x, b.y) - hw;
                // Leave the joint to the next segment so that alpha does not double up.
                float dn = sdSegment(px, py, b.x, b.y, c.x, c.y) - hw;
                if (i + 1 < pts.size() && dn < d) {
                    // A distance of 1 means zero coverage in fillSdf, so this segment skips the
                    // pixel.
                    return 1.0f;
                }
                return d;
            },
            paint);
    }
}

void Canvas::polygon(const std::vector<Point>& pts, const Paint& paint) {
    if (pts.size() < 3) {
        return;
    }
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto p : pts) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    fillSdf(
        x0, y0, x1, y1, [&](float px, float py) { return sdPolygon(px, py, pts); }, paint);
}

void Canvas::star(float cx, float cy, float r, int n, float inner, const Paint& paint, float rotation) {
    std::vector<Point> pts;
    for (int i = 0; i < n * 2; ++i) {
        // Starts at the top, as y points down, and alternates outer and inner vertices every π/n;
        // five points give steps of 36 degrees.
        float ang = rotation - static_cast<float>(M_PI) / 2 + i * static_cast<float>(M_PI) / n;
        float rr = (i % 2 == 0) ? r : r * inner;
        pts.push_back({cx + rr * std::cos(ang), cy + rr * std::sin(ang)});
    }
    polygon(pts, paint);
}

void Canvas::blit(SDL_Surface* src, float x, float y, float w, float h, float alpha) {
    if (!src || w <= 0 || h <= 0) {
        return;
    }
    // Holds whichever converted or halved surface src currently points to, so the caller's own
    // surface is never freed.
    SurfacePtr owned{nullptr, &SDL_FreeSurface};
    if (src->format->format != SDL_PIXELFORMAT_RGBA32) {
        owned.reset(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0));
        src = owned.get();
    }
    // Bilinear sampling reads only four pixels, so strong shrinking is done by halving first:
    // 400×400 into 50×50 goes to 200, then 100, and the last factor of 2 is sampled. The width
    // check ends the loop for tiny targets, since halve never goes below 1.
    while (src->w > 2 * w && src->h > 2 * h && src->w > 2) {
        // halve has finished reading the old surface before the assignment frees it.
        owned = halve(src);
        src = owned.get();
    }
    float sx = src->w / w, sy = src->h / h;
    int ix0 = std::max(0, static_cast<int>(std::floor(x))),
        iy0 = std::max(0, static_cast<int>(std::floor(y)));
    int ix1 = std::min(w_, static_cast<int>(std::ceil(x + w))),
        iy1 = std::min(h_, static_cast<int>(std::ceil(y + h)));
    for (int py = iy0; py < iy1; ++py) {
        for (int px = ix0; px < ix1; ++px) {
            // Maps pixel centre to pixel centre, hence both halves. At scale 2 and x = 0, pixel 0
            // lands on u = 0.5, midway between source pixels 0 and 1.
            float u = (px + 0.5f - x) * sx - 0.5f, v = (py + 0.5f - y) * sy - 0.5f;
            if (u < -0.5f || v < -0.5f || u > src->w - 0.5f || v > src->h - 0.5f) {
                continue;
            }
            int u0 = static_cast<int>(std::floor(u)), v0 = static_cast<int>(std::floor(v));
            float fu = u - u0, fv = v - v0;
            Rgba a = readPremul(src, u0, v0), b = readPremul(src, u0 + 1, v0);
            Rgba c = readPremul(src, u0, v0 + 1), d = readPremul(src, u0 + 1, v0 + 1);
            auto lerp = [&](float p, float q, float r, float s) {
                return (p * (1 - fu) + q * fu) * (1 - fv) + (r * (1 - fu) + s * fu) * fv;
            };
            float pa = lerp(a.a, b.a, c.a, d.a);
            // Skips nearly clear samples, which also protects the division by pa below.
            if (pa <= 0.001f) {
                continue;
            }
            Color col{lerp(a.r, b.r, c.r, d.r) / pa, lerp(a.g, b.g, c.g, d.g) / pa,
                      lerp(a.b, b.b, c.b, d.b) / pa, pa};
            blend(px, py, col, alpha);
        }
    }
}

void Canvas::blitFit(SDL_Surface* src, float cx, float cy, float maxW, float maxH, float alpha) {
    if (!src) {
        return;
    }
    // The tighter side decides: 200×100 in a 100×100 box gives 0.5 and 100×50. Small pictures are
    // enlarged, as k may exceed 1.
    float k = std::min(maxW / src->w, maxH / src->h);
    float w = src->w * k, h = src->h * k;
    blit(src, cx - w / 2, cy - h / 2, w, h, alpha);
}

void Canvas::dropShadow(float dx, float dy, float alpha, int blur) {
    // Alpha of the current picture, blurred and offset, placed under it.
    std::vector<float> a(static_cast<size_t>(w_ * h_)), tmp(a.size());
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            a[y * w_ + x] = static_cast<uint8_t*>(surface_->pixels)[y * surface_->pitch + x * 4 + 3] / 255.0f;
        }
    }
    // A box blur split into a horizontal and a vertical pass, costing 2·(2·blur+1) reads per pixel
    // instead of the square. blur must not be negative.
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                float s = 0;
                int n = 0;
                for (int k = -blur; k <= blur; ++k) {
                    int xx = pass == 0 ? x + k : x, yy = pass == 0 ? y : y + k;
                    if (xx >= 0 && yy >= 0 && xx < w_ && yy < h_) {
                        s += a[yy * w_ + xx];
                    }
                    // Samples off the canvas count as clear, so the shadow fades towards the
                    // border instead of brightening.
                    ++n;
                }
                tmp[y * w_ + x] = s / n;
            }
        }
        std::swap(a, tmp);
    }
    // The picture is saved before clearing, because blend can only add on top: the shadow goes
    // down first and the picture returns over it.
    SurfacePtr old = copySurface(surface_.get());
    clear();
    int ox = static_cast<int>(std::lround(dx)), oy = static_cast<int>(std::lround(dy));
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            // Reads from the opposite side of the offset, which moves the shadow by (+ox, +oy).
            // What falls outside the canvas is lost, so the picture needs a margin.
            int sx = x - ox, sy = y - oy;
            if (sx >= 0 && sy >= 0 && sx < w_ && sy < h_) {
                blend(x, y, Color{0.1f, 0.1f, 0.2f, alpha}, a[sy * w_ + sx]);
            }
        }
    }
    blit(old.get(), 0, 0, static_cast<float>(w_), static_cast<float>(h_));
}

bool Canvas::save(const std::string& path) const {
    return IMG_SavePNG(surface_.get(), path.c_str()) == 0;
}

// Works in place on four-byte pixels and keeps each pixel's alpha; the alpha of tint is ignored.
void tintSurface(SDL_Surface* s, Color tint) {
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            uint32_t v = *reinterpret_cast<uint32_t*>(p);
            uint8_t r, g, b, a;
            SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
            // Luminance 0.25 lands halfway between black and the tint, 0.5 on the tint itself,
            // 0.75 halfway to white.
            float l = (0.3f * r + 0.59f * g + 0.11f * b) / 255.0f;
            // Keep dark outlines dark and highlights light: map luminance through the tint.
            Color c =
                l < 0.5f ? Color{0, 0, 0, 1}.mix(tint, l * 2) : tint.mix(Color{1, 1, 1, 1}, (l - 0.5f) * 2);
            *reinterpret_cast<uint32_t*>(p) =
                SDL_MapRGBA(s->format, static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255),
                            static_cast<uint8_t>(c.b * 255), a);
        }
    }
}

SurfacePtr copySurface(SDL_Surface* s) {
    return {SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface};
}

SurfacePtr cropSurface(SDL_Surface* s, int x, int y, int w, int h) {
    SurfacePtr out = makeSurface(w, h);
    SDL_Rect r{x, y, w, h};
    // Copies alpha as it is instead of blending it. Parts of the rectangle outside s stay
    // transparent, and s is left in BLEND mode.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(s, &r, out.get(), nullptr);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    return out;
}
