// The butterflies' heading and the flights' drawn targets.
#include "pimberly/layer/MapFlight.h"

#include <gtest/gtest.h>

using pim::MapFlight;

// Straight up is 0 - 25 = -25, right is 90 - 25 = 65, down is 180 - 25 = 155 and left is -90 - 25
// = -115. A target equal to the start has no direction and counts as up.
TEST(MapFlight, ButterflyHeadingIsClockwiseFromUpMinus25) {
    struct Case {
        engine::Vec2 to;
        float degrees;
    };
    const engine::Vec2 from{1000, 400};
    const Case cases[] = {
        {{1000, 500}, -25}, {{1100, 400}, 65},  {{1000, 300}, 155}, {{900, 400}, -115},
        {{1100, 500}, 20},  {{900, 300}, -160}, {{1000, 400}, -25},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(MapFlight::butterflyRotation(from, c.to), c.degrees, 1e-3) << c.to.x << "," << c.to.y;
}

TEST(MapFlight, DrawnFlightsStayInTheirRanges) {
    // The fixed seed gives the same 300 draws on each run.
    engine::Random random(11);
    engine::Vec2 at{872, 642};
    for (int i = 0; i < 300; ++i) {
        auto b = MapFlight::butterfly(random, at);
        EXPECT_TRUE(b.target.x >= 200 && b.target.x <= 2500 && b.target.y >= 50 && b.target.y <= 768);
        EXPECT_TRUE(b.seconds >= 8 && b.seconds <= 16 && b.rest >= 1 && b.rest <= 8);
        EXPECT_FLOAT_EQ(b.rotation, MapFlight::butterflyRotation(at, b.target));
        // The next flight starts where this one ended, so headings are checked from many places.
        // The bee instead keeps its home point, which bounds x to -200..+80 around it.
        at = b.target;
        auto bee = MapFlight::bee(random, {4844, 536});
        EXPECT_TRUE(bee.target.x >= 4644 && bee.target.x <= 4924 && bee.target.y >= 496 &&
                    bee.target.y <= 586);
        EXPECT_TRUE(bee.seconds >= 4 && bee.seconds <= 8 && bee.rest >= 1 && bee.rest <= 4);
        EXPECT_EQ(bee.facingRight, 4844 < bee.target.x);
    }
}
