#pragma once
// The flights of the map's bee and butterflies: targets drawn from the game's random source, the
// butterfly's heading, and the bee's turn. Whole numbers, both ends included.
//
//   auto f = MapFlight::butterfly(random, from);
//   sprite->setRotation(f.rotation);  // then move to f.target over f.seconds, rest f.rest
#include "engine/device/Random.h"
#include "engine/render/Types.h"

namespace pim {

class MapFlight {
public:
    struct Plan {
        engine::Vec2 target;
        float rotation = 0;        // butterflies: degrees, clockwise
        bool facingRight = false;  // bee: seen from behind while it flies right
        int seconds = 0;           // the straight move
        int rest = 0;              // the wait before the next flight
    };
    static constexpr float kButterflyTilt = -25;

    // The heading from `from` to `to`, clockwise from straight up, minus 25 degrees.
    [[nodiscard]] static float butterflyRotation(engine::Vec2 from, engine::Vec2 to);
    [[nodiscard]] static Plan butterfly(engine::Random& random, engine::Vec2 from);
    [[nodiscard]] static Plan bee(engine::Random& random, engine::Vec2 from);
};

}  // namespace pim
