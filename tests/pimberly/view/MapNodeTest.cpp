// Where the map's two backgrounds go as the map scrolls, on a screen 1024 wide.
#include "pimberly/view/mapnode/MapNode.h"

#include <gtest/gtest.h>

#include <optional>

using pim::MapNode;

TEST(MapNode, BackgroundRuleOnA1024Screen) {
    struct Case {
        float s;
        std::optional<float> left, right;
    };
    // The left background follows s below 1976. Strictly between 1976 and 2800 the two stand still
    // at 1976 and 3000, and beyond 2800 the right one follows s. Exactly on either limit neither
    // gets a position, so both comparisons are strict.
    const float band = 3000 - 1024;  // 1976
    const Case cases[] = {
        {0, 0.f, std::nullopt},       {500, 500.f, std::nullopt},         {band - 1, band - 1, std::nullopt},
        {-30, -30.f, std::nullopt},   {band, std::nullopt, std::nullopt}, {band + 1, band, 3000.f},
        {2799, band, 3000.f},         {2800, std::nullopt, std::nullopt}, {2801, std::nullopt, 2801.f},
        {4506, std::nullopt, 4506.f},
    };
    for (const auto& c : cases) {
        auto p = MapNode::placeBackgrounds(c.s, 1024);
        EXPECT_EQ(p.leftX, c.left) << "s = " << c.s;
        EXPECT_EQ(p.rightX, c.right) << "s = " << c.s;
    }
}
