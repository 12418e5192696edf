/*
 * Checks the triangles a DrawNode makes, without rendering them. Triangulation is judged by count
 * and total area, so no particular way of cutting is demanded; the drawing calls are judged by how
 * the triangle list grows and empties.
 */
#include "engine/scene/DrawNode.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Shoelace formula; the modulo joins the last point to the first. The absolute value makes the
// winding irrelevant, so both L shapes give 175.
float area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i)
        a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return std::fabs(a) / 2;
}

TEST(DrawNodeTriangulate, CoversThePolygonExactly) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
    };
    const Case cases[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"L counter-clockwise", {{0, 0}, {20, 0}, {20, 5}, {5, 5}, {5, 20}, {0, 20}}},
        {"L clockwise", {{0, 20}, {5, 20}, {5, 5}, {20, 5}, {20, 0}, {0, 0}}},
        {"arrow", {{0, 0}, {10, 5}, {20, 0}, {10, 20}}},
        {"comb", {{0, 0}, {30, 0}, {30, 10}, {25, 3}, {20, 10}, {15, 3}, {10, 10}, {5, 3}, {0, 10}}},
    };
    for (const auto& c : cases) {
        const auto idx = DrawNode::triangulate(c.points);
        // A simple polygon of n points splits into n - 2 triangles: the six-point L gives four, or
        // 12 indices.
        ASSERT_EQ(idx.size(), 3 * (c.points.size() - 2)) << c.name;
        float sum = 0;
        for (size_t i = 0; i < idx.size(); i += 3)
            sum += area({c.points[idx[i]], c.points[idx[i + 1]], c.points[idx[i + 2]]});
        // Overlapping or outside triangles would make the sum exceed the area.
        EXPECT_NEAR(sum, area(c.points), 1e-3) << c.name;
    }
    // Two points enclose nothing and must not make n - 2 go wrong.
    EXPECT_TRUE(DrawNode::triangulate({{0, 0}, {1, 1}}).empty());
}

TEST(DrawNode, ShapesBecomeTrianglesAndClearEmptiesThem) {
    auto d = DrawNode::create();
    d->drawDot({0, 0}, 5, {255, 0, 0, 255});
    const size_t dot = d->triangles().size();
    EXPECT_GT(dot, 0u);
    // Vertices are stored in threes, one triple per triangle.
    EXPECT_EQ(dot % 3, 0u);
    d->drawPolygon({{0, 0}, {10, 0}, {10, 10}}, {0, 0, 0, 0}, 0, {});  // invisible: nothing added
    EXPECT_EQ(d->triangles().size(), dot);
    d->drawSegment({0, 0}, {10, 0}, 1, {255, 255, 255, 255});
    d->drawRect({0, 0}, {10, 10}, {255, 255, 255, 255});
    EXPECT_GT(d->triangles().size(), dot);
    d->clear();
    EXPECT_TRUE(d->triangles().empty());
}

}  // namespace
}  // namespace engine
