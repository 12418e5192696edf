/*
 * Every shape is reduced to coloured triangles appended to vertices_ in node space, and draw()
 * turns that list into one batch for the renderer. Polygons pass through triangulate(), which
 * picks a fan or ear clipping; strokes become quads from addQuadLine() with dots on their corners
 * or ends. Triangles are submitted in the order they were added, so a later shape lies over an
 * earlier one. The list grows until clear(), so a shape needs drawing once, not once per frame.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Positive when o, a, b turn counter-clockwise with y up, zero when they lie on one line: (0,0),
// (1,0), (0,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise corners: the unit square from (0,0) through (1,0)
// gives 1, and the reverse order gives -1.
float signedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

bool isConvex(const std::vector<Vec2>& p) {
    int sign = 0;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const float c = cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
        // A flat corner has no turning direction, so extra points along a straight edge do not
        // spoil convexity.
        if (c == 0)
            continue;
        const int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign)
            return false;
        sign = s;
    }
    return true;
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Counter-clockwise triangle; points on an edge count as inside, so no ear swallows a vertex.
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

constexpr int kCircleSegments = 32;

}  // namespace

DrawNode::DrawNode() = default;

// For (0,0), (4,0), (4,4), (2,1), (0,4) the notch at index 3 blocks the ears at 0 and 1. Corner 2
// is clipped first as {1,2,3}, then {0,1,3}, and {0,3,4} remains. The areas 4 + 2 + 4 match the
// polygon's 10.
std::vector<int> DrawNode::triangulate(const std::vector<Vec2>& points) {
    std::vector<int> out;
    const int n = static_cast<int>(points.size());
    if (n < 3)
        return out;
    if (isConvex(points)) {
        for (int i = 1; i + 1 < n; ++i)
            out.insert(out.end(), {0, i, i + 1});
        return out;
    }
    // Ear clipping on a counter-clockwise copy of the index ring.
    std::vector<int> ring(n);
    for (int i = 0; i < n; ++i)
        ring[i] = i;
    // The ear tests below expect counter-clockwise order. Only the indices are reversed, so the
    // output still refers to the caller's points.
    if (signedArea(points) < 0)
        std::reverse(ring.begin(), ring.end());
    // Each pass removes one corner or leaves the loop, so n - 3 passes are enough; the guard is
    // only a ceiling.
    int guard = 0;
    while (ring.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        const int m = static_cast<int>(ring.size());
        for (int i = 0; i < m; ++i) {
            const int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            const Vec2 a = points[ia], b = points[ib], c = points[ic];
            if (cross(a, b, c) <= 0)
                continue;  // reflex or flat corner
            bool empty = true;
            for (int k : ring) {
                if (k == ia || k == ib || k == ic)
                    continue;
                if (insideTriangle(points[k], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty)
                continue;
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped)
            break;  // not a simple polygon: keep what was found
    }
    if (ring.size() == 3)
        out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

void DrawNode::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color) {
    vertices_.push_back({a, color});
    vertices_.push_back({b, color});
    vertices_.push_back({c, color});
}

void DrawNode::addQuadLine(Vec2 from, Vec2 to, float halfWidth, Color4B color) {
    const Vec2 d = to - from;
    const float len = d.length();
    if (len <= 0 || halfWidth <= 0)
        return;
    // The direction turned a quarter and scaled to the half-width. From (0,0) to (10,0) with
    // half-width 2 it is (0,2), giving corners at y = 2 and y = -2. The length check above also
    // prevents a division by zero.
    const Vec2 nrm(-d.y / len * halfWidth, d.x / len * halfWidth);
    addTriangle(from + nrm, from - nrm, to - nrm, color);
    addTriangle(from + nrm, to - nrm, to + nrm, color);
}

void DrawNode::drawDot(Vec2 center, float radius, Color4B color) {
    if (radius <= 0)
        return;
    for (int i = 0; i < kCircleSegments; ++i) {
        const float a0 = 2 * std::numbers::pi_v<float> * i / kCircleSegments;
        // The same expression yields the next slice's a0, so neighbouring slices share their rim
        // point exactly and leave no gap.
        const float a1 = 2 * std::numbers::pi_v<float> * (i + 1) / kCircleSegments;
        addTriangle(center, center + Vec2(std::cos(a0), std::sin(a0)) * radius,
                    center + Vec2(std::cos(a1), std::sin(a1)) * radius, color);
    }
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, Color4B fill, float borderWidth,
                           Color4B borderColor) {
    if (fill.a > 0) {
        const auto idx = triangulate(points);
        for (size_t i = 0; i + 2 < idx.size(); i += 3)
            addTriangle(points[idx[i]], points[idx[i + 1]], points[idx[i + 2]], fill);
    }
    // The stroke is centred on the edge, half inside and half outside, and is added after the fill
    // so that it covers it. The dots round off the wedge that two quads leave open at a corner.
    if (borderWidth > 0 && borderColor.a > 0 && points.size() >= 2) {
        for (size_t i = 0; i < points.size(); ++i) {
            addQuadLine(points[i], points[(i + 1) % points.size()], borderWidth / 2, borderColor);
            drawDot(points[i], borderWidth / 2, borderColor);
        }
    }
}

// When both ends coincide the quad is skipped but the dots remain, so a tap without movement still
// shows as a dot.
void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4B color) {
    addQuadLine(from, to, radius, color);
    drawDot(from, radius, color);
    drawDot(to, radius, color);
}

void DrawNode::drawRect(Vec2 origin, Vec2 destination, Color4B color) {
    const Vec2 c[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    for (int i = 0; i < 4; ++i)
        addQuadLine(c[i], c[(i + 1) % 4], 0.5f, color);
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4B color) {
    drawPolygon({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, color, 0, {});
}

// Measured from the triangles, so stroke widths and dot radii count, not just the points passed
// in.
Rect DrawNode::getShapeBounds() const {
    if (vertices_.empty())
        return {};
    float x0 = vertices_[0].pos.x, x1 = x0, y0 = vertices_[0].pos.y, y1 = y0;
    for (const Vertex& v : vertices_) {
        x0 = std::min(x0, v.pos.x);
        x1 = std::max(x1, v.pos.x);
        y0 = std::min(y0, v.pos.y);
        y1 = std::max(y1, v.pos.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void DrawNode::draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) {
    if (vertices_.empty() || opacity == 0)
        return;
    // vertices_ stays untouched in node space, so moving or tinting the node needs no rebuilding.
    // scratch_ is a member so that its memory is reused between frames.
    scratch_.resize(vertices_.size());
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const Vertex& v = vertices_[i];
        scratch_[i].pos = world.apply(v.pos);
        // Channels multiply as fractions of 255, rounded down: 200 tinted by 128 gives 100, and a
        // tint of 255 changes nothing.
        scratch_[i].color = {static_cast<std::uint8_t>(v.color.r * color.r / 255),
                             static_cast<std::uint8_t>(v.color.g * color.g / 255),
                             static_cast<std::uint8_t>(v.color.b * color.b / 255),
                             static_cast<std::uint8_t>(v.color.a * opacity / 255)};
    }
    renderer.drawTriangles(nullptr, scratch_.data(), static_cast<int>(scratch_.size()), BlendMode::Alpha);
}

}  // namespace engine
