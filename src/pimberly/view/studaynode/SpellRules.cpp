/*
 * Holds no state: every result follows from the arguments, apart from the random source the caller
 * hands to keptOutlines. Row spacing has one root, rowShift, from which slotStep and slotXs both
 * take their numbers. The two slot searches only read the slots and leave marking them to the
 * caller.
 */
#include "pimberly/view/studaynode/SpellRules.h"

#include <algorithm>
#include <numeric>

namespace pim {

namespace {
float rowShift(int n) {
    return n <= SpellRules::kLongWord ? 15.f : -8.f;
}
}  // namespace

float SpellRules::slotStep(int n) {
    return 102 + rowShift(n);
}

float SpellRules::slotScale(int n) {
    return n > kLongWord ? kLongSlotScale : 1.f;
}

std::vector<float> SpellRules::slotXs(int n, float w) {
    const float r = rowShift(n);
    const float s = slotStep(n);
    const float mid = w / 2;
    std::vector<float> xs;
    if (n <= 0)
        return xs;
    if (n % 2 == 1) {
        xs.push_back(mid);
        for (int i = 1; i <= (n - 1) / 2; ++i)
            xs.push_back(mid + i * s);
        for (int i = 1; i <= (n - 1) / 2; ++i)
            xs.push_back(mid - i * s);
    } else {
        // The even row sits 7 to the left of the middle.
        for (int i = 1; i <= n / 2; ++i)
            xs.push_back(mid + (i - 1) * s + 44 + r / 2);
        // With 4 letters on a width of 960 the right half gives 531.5 and 648.5 and this loop
        // 414.5 and 297.5; 44 + 58 + 15 is again the 117 step across the middle.
        for (int i = 1; i <= n / 2; ++i)
            xs.push_back(mid - (i - 1) * s - 58 - r / 2);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

std::vector<int> SpellRules::keptOutlines(int n, int keep, engine::Random& random) {
    const int k = std::max(0, std::min(keep, n - 2));
    // The numbers 1..10 (longer words: 1..n, so a draw never falls off the list).
    std::vector<int> list(static_cast<size_t>(std::max(10, n)));
    std::iota(list.begin(), list.end(), 1);
    std::vector<int> kept;
    for (int j = 1; j <= k; ++j) {
        // After j - 1 removals the word's last number stands at place n - j + 1, one past this
        // range, so it is never drawn: 5 letters draw from 1..4, then from 1..3.
        const int pick = random.next(1, n - j);
        kept.push_back(list[static_cast<size_t>(pick - 1)]);
        list.erase(list.begin() + (pick - 1));
    }
    return kept;
}

int SpellRules::snapSlot(const std::vector<Slot>& slots, engine::Vec2 point, const std::string& letterId) {
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& s = slots[i];
        // Centres and point must share one coordinate space; exactly 80 away is already too far.
        if (within(s.centre, point, kSnapRadius2) && !s.on && s.num == letterId)
            return static_cast<int>(i);
    }
    return -1;
}

int SpellRules::firstFreeSlot(const std::vector<Slot>& slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].on)
            return static_cast<int>(i);
    }
    return -1;
}

engine::Vec2 SpellRules::clampLoose(engine::Vec2 p, float tileWidth, float w, float h) {
    // std::clamp needs low <= high, so a very small panel gets its upper bounds raised; 960 x 460
    // gives y from 40 to 196.
    return {std::clamp(p.x, tileWidth - 10, std::max(tileWidth - 10, w - 60)),
            std::clamp(p.y, 40.f, std::max(40.f, 0.6f * h - 80))};
}

int SpellRules::nextCard(int card) {
    return card >= kCards || card < 1 ? 1 : card + 1;
}

bool SpellRules::within(engine::Vec2 a, engine::Vec2 b, float radius2) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < radius2;
}

}  // namespace pim
