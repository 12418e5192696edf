// The bear's walk: the legs it takes and where it ends.
#include "pimberly/layer/BearPath.h"

#include <gtest/gtest.h>

#include <numeric>

using pim::BearPath;

// Neighbouring points are compared, so two points with the same x fail as well as a step back.
// Starting at 1 keeps p[i - 1] inside the table.
TEST(BearPath, PathRisesStrictly) {
    const auto& p = BearPath::posTab();
    for (size_t i = 1; i < p.size(); ++i)
        EXPECT_LT(p[i - 1].x, p[i].x) << i;
}

TEST(BearPath, WalkLegsAndEndPoints) {
    struct Case {
        const char* what;
        float foot, target;
        int first, last, count;
    };
    // Both ends count as legs: 3 up to 17 gives 15, and 16 down to 3 gives 14.
    const Case cases[] = {
        {"start to house 7's door", 430, 2202, 3, 17, 15},
        {"house 7 back to house 1", 2202, 582, 16, 3, 14},
        {"beyond point 54", 430, 5400, 3, 54, 52},
        {"before point 2", 2202, 100, 16, 2, 15},
        {"between points: first at or beyond", 430, 1600, 3, 12, 10},
        {"already there", 1530, 1530, 0, 0, 0},
        {"off the path, a step left", 1000, 899, 7, 7, 1},
    };
    for (const auto& c : cases) {
        auto legs = BearPath::legs(c.foot, c.target);
        ASSERT_EQ(static_cast<int>(legs.size()), c.count) << c.what;
        // front() and back() need a non-empty list, so a case without legs stops here.
        if (c.count == 0)
            continue;
        EXPECT_EQ(legs.front(), c.first) << c.what;
        EXPECT_EQ(legs.back(), c.last) << c.what;
        // Steps of exactly one, together with the first leg, the last leg and the count, leave
        // only one possible list.
        for (size_t i = 1; i < legs.size(); ++i)
            EXPECT_EQ(std::abs(legs[i] - legs[i - 1]), 1) << c.what;
    }
}

TEST(BearPath, EndMarkersAreNeverSteppedOn) {
    // Targets lie left of the path, at zero and far right of it.
    for (float target : {-50.f, 0.f, 6000.f}) {
        for (float foot : {430.f, 2945.f, 5204.f}) {
            for (int p : BearPath::legs(foot, target)) {
                EXPECT_GE(p, 2);
                EXPECT_LE(p, 54);
            }
        }
    }
}
