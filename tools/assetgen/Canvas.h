#pragma once
// A software RGBA picture with anti-aliased shapes, drawn by signed distance. No window, no GPU:
// the asset generator draws every picture of the game with it.
//
//   Canvas c(200, 100);
//   c.roundRect(10, 10, 180, 80, 20, Paint::vertical(Color::hex(0xffd54f), Color::hex(0xff9800)));
//   c.save("button.png");
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct Color {
    float r = 0, g = 0, b = 0, a = 1;  // 0..1, not premultiplied

    [[nodiscard]] static Color hex(uint32_t rgb, float alpha = 1.0f);
    [[nodiscard]] static Color parse(const std::string& text);  // "#rrggbb"
    [[nodiscard]] Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] Color mix(const Color& o, float t) const;
    [[nodiscard]] Color lighter(float t) const { return mix(hex(0xffffff, a), t); }
    [[nodiscard]] Color darker(float t) const { return mix(hex(0x000000, a), t); }
};

// What fills a shape: a colour per pixel.
struct Paint {
    std::function<Color(float x, float y)> at;

    Paint(Color c) : at([c](float, float) { return c; }) {}  // NOLINT: a colour is a paint
    explicit Paint(std::function<Color(float, float)> f) : at(std::move(f)) {}
    // From `top` at y0 to `bottom` at y1.
    [[nodiscard]] static Paint vertical(Color top, Color bottom, float y0, float y1);
    [[nodiscard]] static Paint radial(Color inner, Color outer, float cx, float cy, float radius);
};

struct Point {
    float x, y;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
[[nodiscard]] SurfacePtr makeSurface(int w, int h);

class Canvas {
public:
    Canvas(int w, int h);
    explicit Canvas(SurfacePtr surface);

    [[nodiscard]] int width() const { return w_; }
    [[nodiscard]] int height() const { return h_; }
    [[nodiscard]] SDL_Surface* surface() const { return surface_.get(); }
    [[nodiscard]] SurfacePtr release() { return std::move(surface_); }

    void clear(Color c = Color{0, 0, 0, 0});
    // Fills where sdf(x, y) < 0 inside the box; the edge is anti-aliased over one pixel.
    void fillSdf(float x0, float y0, float x1, float y1, const std::function<float(float, float)>& sdf,
                 const Paint& paint);

    void roundRect(float x, float y, float w, float h, float r, const Paint& paint);
    void roundRectRing(float x, float y, float w, float h, float r, float width, const Paint& paint);
    void circle(float cx, float cy, float r, const Paint& paint);
    void ring(float cx, float cy, float r, float width, const Paint& paint);
    void ellipse(float cx, float cy, float rx, float ry, const Paint& paint);
    void line(float x0, float y0, float x1, float y1, float width, const Paint& paint);
    void polyline(const std::vector<Point>& pts, float width, const Paint& paint);
    void polygon(const std::vector<Point>& pts, const Paint& paint);
    // A star with `n` points, outer radius r, inner radius r * inner, rounded by `round` pixels.
    void star(float cx, float cy, float r, int n, float inner, const Paint& paint, float rotation = 0);

    // Draws `src` into the rectangle (bilinear, with a box pre-filter when shrinking a lot).
    void blit(SDL_Surface* src, float x, float y, float w, float h, float alpha = 1.0f);
    // Fits `src` into a box of maxW × maxH centred at (cx, cy), keeping its aspect ratio.
    void blitFit(SDL_Surface* src, float cx, float cy, float maxW, float maxH, float alpha = 1.0f);
    // Blends one pixel (coverage 0..1).
    void blend(int x, int y, Color c, float coverage);

    // Soft drop shadow: darkens below the existing opaque pixels, offset by (dx, dy).
    void dropShadow(float dx, float dy, float alpha, int blur);

    [[nodiscard]] bool save(const std::string& path) const;

private:
    SurfacePtr surface_;
    int w_, h_;
};

// Pixel filters on a whole surface.
void tintSurface(SDL_Surface* s, Color tint);  // keeps shading, takes the hue of `tint`
[[nodiscard]] SurfacePtr copySurface(SDL_Surface* s);
[[nodiscard]] SurfacePtr cropSurface(SDL_Surface* s, int x, int y, int w, int h);
