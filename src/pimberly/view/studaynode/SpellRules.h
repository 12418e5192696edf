#pragma once
// The arithmetic of the spelling panel, kept apart from the nodes so that it can be checked by
// itself: where the slots of an n-letter word stand, which outlines the second pass keeps, which
// slot a dropped tile snaps to, where a loose tile may lie and which card comes next.
//
//   auto xs = pim::SpellRules::slotXs(5, 960);           // left to right, centred on 480
//   int slot = pim::SpellRules::snapSlot(slots, drop, "1");
#include <string>
#include <vector>

#include "engine/device/Random.h"
#include "engine/render/Types.h"

namespace pim {

class SpellRules {
public:
    static constexpr int kLongWord = 8;  // above this the row closes up
    static constexpr float kLongSlotScale = 0.81f;
    static constexpr float kPickRadius2 = 1190;  // a touch picks a tile nearer than ~34.5
    static constexpr float kSnapRadius2 = 6400;  // a drop snaps to a slot nearer than 80
    static constexpr float kLift = 80;           // a held tile shows this far above the finger
    static constexpr int kCards = 15;

    struct Slot {
        engine::Vec2 centre;
        std::string num;  // the letterId that belongs there
        bool on = false;  // a tile sits in it
    };

    // Distance between slot centres: 117 up to 8 letters, 94 above.
    [[nodiscard]] static float slotStep(int n);
    [[nodiscard]] static float slotScale(int n);
    // The slots' x for an n-letter word on a panel of width w, sorted left to right.
    [[nodiscard]] static std::vector<float> slotXs(int n, float w);

    // The slots (1-based) that keep their outline in the second pass, in drawing order: at most
    // n - 2 of them and at most `keep`, never the last slot.
    [[nodiscard]] static std::vector<int> keptOutlines(int n, int keep, engine::Random& random);

    // The first slot from the left that is free, expects the letter and lies within reach of
    // the point; -1 when none.
    [[nodiscard]] static int snapSlot(const std::vector<Slot>& slots, engine::Vec2 point,
                                      const std::string& letterId);
    // The first slot from the left that is free; -1 when none.
    [[nodiscard]] static int firstFreeSlot(const std::vector<Slot>& slots);

    // Where a loose tile comes to rest: inside x in [tile width - 10, w - 60], y in [40, 0.6 h - 80].
    [[nodiscard]] static engine::Vec2 clampLoose(engine::Vec2 p, float tileWidth, float w, float h);

    // The card after `card`, 15 being followed by 1.
    [[nodiscard]] static int nextCard(int card);

    [[nodiscard]] static bool within(engine::Vec2 a, engine::Vec2 b, float radius2);
};

}  // namespace pim
