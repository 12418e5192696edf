/*
 * Plans the bear's walk as steps between fixed path points. firstLeg picks the nearest point on
 * the target's side, walkEnds decides before each step whether to stop, and dir is added to the
 * point number between steps. legs runs that loop without moving anything.
 */
#include "pimberly/layer/BearPath.h"

#include <algorithm>

namespace pim {

namespace {
// x strictly rising, so a walk always moves towards its target.
constexpr std::array<engine::Vec2, BearPath::kPointCount> kPosTab{{
    {0, 0},      {430, 174},  {582, 155},  {705, 215},  {711, 416},  {761, 503},  {899, 557},  {1068, 536},
    {1239, 605}, {1398, 612}, {1530, 521}, {1664, 365}, {1838, 260}, {1938, 154}, {2094, 152}, {2188, 248},
    {2202, 510}, {2212, 570}, {2232, 628}, {2290, 671}, {2389, 676}, {2480, 654}, {2577, 669}, {2683, 699},
    {2774, 672}, {2805, 503}, {2822, 417}, {2862, 354}, {2945, 336}, {3027, 339}, {3109, 366}, {3209, 336},
    {3303, 285}, {3313, 282}, {3485, 294}, {3601, 390}, {3633, 447}, {3692, 504}, {3755, 534}, {3862, 589},
    {3916, 681}, {4006, 724}, {4131, 716}, {4222, 666}, {4261, 569}, {4262, 354}, {4298, 242}, {4397, 205},
    {4491, 216}, {4567, 231}, {4743, 182}, {4904, 192}, {5034, 255}, {5204, 353}, {5205, 353},
}};
}  // namespace

const std::array<engine::Vec2, BearPath::kPointCount>& BearPath::posTab() {
    return kPosTab;
}

// Point numbers count from 1, one above the array index.
engine::Vec2 BearPath::point(int i) {
    return kPosTab[std::clamp(i, 1, kPointCount) - 1];
}

// From foot 600 towards 1000 the first x beyond 600 is 705, which gives {4, +1}; towards 500 it is
// 582, which gives {3, -1}.
BearPath::Leg BearPath::firstLeg(float foot, float target) {
    if (target > foot) {
        for (int i = 1; i <= kPointCount; ++i)
            if (point(i).x > foot)
                return {i, +1};
        return {kPointCount, +1};
    }
    if (target < foot) {
        for (int i = kPointCount; i >= 1; --i)
            if (point(i).x < foot)
                return {i, -1};
        return {1, -1};
    }
    return {0, 0};
}

// A walk stops once foot has reached or passed the target, or when the next step would be end
// marker 1 or 55.
bool BearPath::walkEnds(int i, int dir, float foot, float target) {
    if (dir == 0)
        return true;
    if (dir > 0)
        return target <= foot || i > kPointCount - 1 || point(i).x > point(kPointCount - 1).x;
    return target >= foot || i < 2 || point(i).x < point(2).x;
}

// From 600 to 1000 it steps onto points 4 to 8 and stops with foot at 1068, since 899 at point 7
// still falls short.
std::vector<int> BearPath::legs(float foot, float target) {
    std::vector<int> out;
    Leg leg = firstLeg(foot, target);
    while (!walkEnds(leg.point, leg.dir, foot, target)) {
        out.push_back(leg.point);
        foot = point(leg.point).x;
        leg.point += leg.dir;
    }
    return out;
}

}  // namespace pim
