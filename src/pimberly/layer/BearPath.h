#pragma once
// The white bear's path on the map (map units) and the walk along it: point by point towards a
// door spot, ending on the first path point at or beyond the target's x. Points 1 and 55 are end
// markers that a walk never steps onto.
//
//   auto leg = BearPath::firstLeg(foot, door.x);
//   while (!BearPath::walkEnds(leg.point, leg.dir, foot, door.x)) { foot = BearPath::point(leg.point).x; ...
//   }
#include <array>
#include <vector>

#include "engine/render/Types.h"

namespace pim {

class BearPath {
public:
    static constexpr int kPointCount = 55;
    // The bear's drawing stands this far left of the point it stands on.
    static constexpr float kDrawOffset = 90;
    static constexpr float kLegSeconds = 0.8f;

    struct Leg {
        int point = 0;  // 1..55
        int dir = 0;    // +1 right, -1 left, 0 already there
    };

    // Point i of posTab, 1..55 (out of range gives point 1 or 55).
    [[nodiscard]] static engine::Vec2 point(int i);
    [[nodiscard]] static const std::array<engine::Vec2, kPointCount>& posTab();
    // The first leg of a walk from the bear's foot x to the target x.
    [[nodiscard]] static Leg firstLeg(float foot, float target);
    // Whether the walk ends instead of stepping to `point`.
    [[nodiscard]] static bool walkEnds(int point, int dir, float foot, float target);
    // The points a walk steps onto, in order (the bear ends on the last one, or stays when empty).
    [[nodiscard]] static std::vector<int> legs(float foot, float target);
};

}  // namespace pim
