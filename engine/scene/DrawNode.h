#pragma once
// Shapes kept as coloured triangles in node space: dots, filled polygons with a border, segments
// and rectangles. Convex polygons are fanned; simple concave ones are cut into ears. Drawing
// applies the node's transform, tint and opacity.
//
//   auto d = DrawNode::create();
//   d->drawDot({50, 50}, 10, {255, 0, 0, 255});
//   d->drawPolygon({{0, 0}, {100, 0}, {50, 80}}, {0, 255, 0, 255}, 2, {0, 0, 0, 255});
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static std::unique_ptr<DrawNode> create() { return std::make_unique<DrawNode>(); }
    DrawNode();

    void drawDot(Vec2 center, float radius, Color4B color);
    // Fills a simple polygon (either winding) and strokes its edges when borderWidth > 0.
    void drawPolygon(const std::vector<Vec2>& points, Color4B fill, float borderWidth, Color4B borderColor);
    // A line of the given half-width with round ends.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4B color);
    // The outline of the rectangle between two corners, one unit wide.
    void drawRect(Vec2 origin, Vec2 destination, Color4B color);
    void drawSolidRect(Vec2 origin, Vec2 destination, Color4B color);
    void clear() { vertices_.clear(); }

    [[nodiscard]] const std::vector<Vertex>& triangles() const { return vertices_; }
    // The rectangle (node space) around everything drawn; empty when nothing is.
    [[nodiscard]] Rect getShapeBounds() const;
    // Triangle corner indices of a simple polygon: a fan when convex, ear clipping otherwise.
    [[nodiscard]] static std::vector<int> triangulate(const std::vector<Vec2>& points);

protected:
    void draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) override;

private:
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color);
    void addQuadLine(Vec2 from, Vec2 to, float halfWidth, Color4B color);

    std::vector<Vertex> vertices_;  // node space, three per triangle
    std::vector<Vertex> scratch_;
};

}  // namespace engine
