/*
 * Holds the plain values that geometry and colour code passes by copy. Affine maps a Vec2 from one
 * space to another; products chain such maps and inverse leads back. A Rect stores an origin and a
 * size and derives its edges on demand, so moving the origin moves them all.
 */
#pragma once
// Small value types of the scene graph: points, sizes, rectangles, colours and 2D affine transforms.
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    [[nodiscard]] float length() const { return std::sqrt(x * x + y * y); }
    [[nodiscard]] float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    [[nodiscard]] constexpr float minX() const { return origin.x; }
    [[nodiscard]] constexpr float minY() const { return origin.y; }
    [[nodiscard]] constexpr float maxX() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float maxY() const { return origin.y + size.height; }
    [[nodiscard]] constexpr float midX() const { return origin.x + size.width / 2; }
    [[nodiscard]] constexpr float midY() const { return origin.y + size.height / 2; }
    // All four edges count as inside: Rect(0, 0, 10, 10) contains (10, 10), and a zero-size
    // rectangle still contains its origin.
    [[nodiscard]] constexpr bool containsPoint(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // True unless a gap separates the two on some axis; rectangles that merely touch at an edge or
    // corner intersect.
    [[nodiscard]] constexpr bool intersectsRect(const Rect& r) const {
        return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    [[nodiscard]] constexpr Vec2 apply(Vec2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // (this * o) applies o first, then this.
    [[nodiscard]] constexpr Affine operator*(const Affine& o) const {
        // The translation of o passes through this matrix before tx and ty are added: a scale by 2
        // times a move by (3, 0) moves by (6, 0).
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    [[nodiscard]] Affine inverse() const {
        float det = a * d - b * c;
        // A zero determinant, such as from a scale of 0 on one axis, has no inverse; the identity
        // comes back instead of a division by zero.
        if (det == 0)
            return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The inverted linear part is applied to the negated translation: scale 2 with tx 10 takes
        // x 10 to 30, and its inverse, 0.5 with tx -5, takes 30 back to 10.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    static constexpr Affine identity() { return {}; }
};

}  // namespace engine
