/*
 * Draws random flight plans and works out a butterfly's heading; the caller carries the plans out.
 */
#include "pimberly/layer/MapFlight.h"

#include <cmath>
#include <numbers>

namespace pim {

// atan2 takes dx first, so the angle runs clockwise from straight up: a flight straight right
// gives 90 - 25 = 65. With no distance there is no direction, and only the tilt remains.
float MapFlight::butterflyRotation(engine::Vec2 from, engine::Vec2 to) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    if (dx == 0 && dy == 0)
        return kButterflyTilt;
    return static_cast<float>(std::atan2(dx, dy) * 180.0 / std::numbers::pi) + kButterflyTilt;
}

MapFlight::Plan MapFlight::butterfly(engine::Random& random, engine::Vec2 from) {
    Plan p;
    // The order of the draws matters: changing it changes the flights a given seed yields.
    const int x1 = random.next(200, 2500);
    const int y1 = random.next(50, 768);
    p.target = {static_cast<float>(x1), static_cast<float>(y1)};
    p.rotation = butterflyRotation(from, p.target);
    p.seconds = random.next(8, 16);
    p.rest = random.next(1, 8);
    return p;
}

MapFlight::Plan MapFlight::bee(engine::Random& random, engine::Vec2 from) {
    Plan p;
    const int x1 = random.next(4644, 4924);
    const int y1 = random.next(496, 586);
    p.target = {static_cast<float>(x1), static_cast<float>(y1)};
    p.facingRight = from.x < p.target.x;
    p.seconds = random.next(4, 8);
    p.rest = random.next(1, 4);
    return p;
}

}  // namespace pim
