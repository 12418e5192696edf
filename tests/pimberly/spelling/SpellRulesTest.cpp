// The spelling panel's arithmetic: slot rows, second-pass outlines, snapping, resting box and
// the order of cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "pimberly/view/studaynode/SpellRules.h"

using pim::SpellRules;

// One word length with the spacing, tile scale and slot centres expected for it.
struct RowCase {
    int n;
    float step;
    float scale;
    std::vector<float> xs;  // left to right, on a panel 960 wide (middle 480)
};

class SlotRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(SlotRow, StandsWhereTheTableSays) {
    const RowCase& c = GetParam();
    // Up to 8 letters stand 117 apart at full size. Nine at that step would need 8 * 117 = 936
    // between the outer centres, leaving 24 of the panel's 960, so from 9 on the step is 94 and
    // the scale 0.81.
    EXPECT_FLOAT_EQ(SpellRules::slotStep(c.n), c.step);
    EXPECT_FLOAT_EQ(SpellRules::slotScale(c.n), c.scale);
    const auto xs = SpellRules::slotXs(c.n, 960);
    ASSERT_EQ(xs.size(), c.xs.size());
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_FLOAT_EQ(xs[i], c.xs[i]) << "slot " << i + 1;
}

// The test names are made from n alone, so each length may stand in the list once. A second entry
// with the same n would give a duplicate name.
INSTANTIATE_TEST_SUITE_P(
    Words, SlotRow,
    ::testing::Values(RowCase{1, 117, 1, {480}}, RowCase{2, 117, 1, {414.5f, 531.5f}},
                      RowCase{3, 117, 1, {363, 480, 597}},
                      // even rows sit 7 left of the middle: inner slots at +51.5 and -65.5
                      RowCase{4, 117, 1, {297.5f, 414.5f, 531.5f, 648.5f}},
                      RowCase{8, 117, 1, {63.5f, 180.5f, 297.5f, 414.5f, 531.5f, 648.5f, 765.5f, 882.5f}},
                      RowCase{9, 94, 0.81f, {104, 198, 292, 386, 480, 574, 668, 762, 856}},
                      // inner slots at +40 and -54
                      RowCase{10, 94, 0.81f, {50, 144, 238, 332, 426, 520, 614, 708, 802, 896}}),
    [](const auto& info) { return "n" + std::to_string(info.param.n); });

// keep is the number of outlines asked for and kept the number granted, the smaller of keep and n
// - 2. For n = 3 and keep = 2 that is 1; for n = 2 it is 0.
struct OutlineCase {
    int n;
    int keep;  // bgword[2]
    size_t kept;
};

class SecondPassOutlines : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(SecondPassOutlines, KeepAtMostNMinusTwoAndNeverTheLast) {
    const OutlineCase& c = GetParam();
    // Gathers the slots kept over all seeds. At the end it must hold 1 to n - 1, so a draw that
    // passes over some slot shows up. With n = 2 nothing is kept, so that check is skipped.
    std::set<int> seen;
    // Fixed seeds make the random draws the same on every run.
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        engine::Random random(seed);
        const auto kept = SpellRules::keptOutlines(c.n, c.keep, random);
        ASSERT_EQ(kept.size(), c.kept);
        // A set drops repeats, so equal sizes mean that all drawn slots differ.
        EXPECT_EQ(std::set<int>(kept.begin(), kept.end()).size(), kept.size()) << "a slot drawn twice";
        for (int s : kept) {
            EXPECT_GE(s, 1);
            EXPECT_LT(s, c.n) << "the last slot keeps its outline";
            seen.insert(s);
        }
    }
    // Every slot but the last can keep its outline.
    if (c.kept > 0)
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.n - 1));
}

INSTANTIATE_TEST_SUITE_P(Words, SecondPassOutlines,
                         ::testing::Values(OutlineCase{2, 1, 0}, OutlineCase{3, 2, 1}, OutlineCase{4, 2, 2},
                                           OutlineCase{6, 3, 3}, OutlineCase{9, 7, 7}, OutlineCase{10, 8, 8}),
                         [](const auto& info) { return "n" + std::to_string(info.param.n); });

TEST(SpellRules, DropSnapsToTheFirstFreeSlotOfItsLetterWithin80) {
    // Letters are numbered by their place in the alphabet, so "5" is e. The returned index counts
    // from 0, unlike the outline numbers above, and -1 means that no slot takes the tile.
    std::vector<SpellRules::Slot> slots{{{100, 300}, "2"}, {{217, 300}, "5"}, {{334, 300}, "5"}};
    struct Case {
        engine::Vec2 drop;
        std::string letter;
        int slot;
    } cases[] = {
        {{100, 379}, "2", 0},   // 79 away snaps
        {{100, 380}, "2", -1},  // 80 does not
        {{217, 300}, "2", -1},  // a slot of another letter never takes it
        {{275, 300}, "5", 1},   // both "e" slots within reach: the left one
        {{334, 300}, "5", 2},
    };
    // The drop at x 275 is 58 from slot 1 and 59 from slot 2, so both are in reach and the order
    // of the slots decides.
    for (const auto& c : cases)
        EXPECT_EQ(SpellRules::snapSlot(slots, c.drop, c.letter), c.slot) << c.drop.x << "," << c.drop.y;
    slots[1].on = true;
    EXPECT_EQ(SpellRules::snapSlot(slots, {275, 300}, "5"), 2) << "a taken slot is passed over";
    // firstFreeSlot looks at no letter, just at the first slot not yet on.
    EXPECT_EQ(SpellRules::firstFreeSlot(slots), 0);
    slots[0].on = slots[2].on = true;
    EXPECT_EQ(SpellRules::firstFreeSlot(slots), -1);
}

TEST(SpellRules, LooseTilesRestInsideTheBox) {
    // Panel 960 x 460, tile 86 wide: x in [76, 900], y in [40, 196].
    EXPECT_EQ(SpellRules::clampLoose({10, 10}, 86, 960, 460), engine::Vec2(76, 40));
    EXPECT_EQ(SpellRules::clampLoose({950, 400}, 86, 960, 460), engine::Vec2(900, 196));
    EXPECT_EQ(SpellRules::clampLoose({500, 100}, 86, 960, 460), engine::Vec2(500, 100));
}

TEST(SpellRules, CardsFollowInOrderAndFifteenWrapsToOne) {
    // 0 is accepted as the place before the first card.
    EXPECT_EQ(SpellRules::nextCard(0), 1);
    EXPECT_EQ(SpellRules::nextCard(7), 8);
    EXPECT_EQ(SpellRules::nextCard(14), 15);
    EXPECT_EQ(SpellRules::nextCard(15), 1);
}
