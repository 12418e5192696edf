/*
 * Checks 32-bit operations on numbers passed as doubles, and the bit arrays they convert to and
 * from. Expected values pin the bit order, the clamping to the unsigned range and the results of
 * unusual shift counts.
 */
#include "core/util/bit.h"

#include <gtest/gtest.h>

namespace {

using core::bit;

TEST(Bit, ArraysMostSignificantFirstAndClamped) {
    EXPECT_EQ(bit::data32[0], 2147483648.0);
    EXPECT_EQ(bit::data32[31], 1.0);
    EXPECT_EQ(bit::d2b(7.9), bit::d2b(7));
    // 7 is 4 + 2 + 1, so indexes 29 to 31 are set and 28 is clear.
    auto seven = bit::d2b(7);
    EXPECT_EQ(seven[31], 1);
    EXPECT_EQ(seven[29], 1);
    EXPECT_EQ(seven[28], 0);
    // Values outside the range go to its nearest end: -5 becomes 0 and 5e10 becomes 4294967295.
    EXPECT_EQ(bit::b2d(bit::d2b(-5)), 0u);
    EXPECT_EQ(bit::b2d(bit::d2b(5e10)), 4294967295u);
    bit::BitArray odd{};
    odd[31] = 2;  // not 1: counts as 0
    odd[0] = 1;
    EXPECT_EQ(bit::b2d(odd), 2147483648u);
}

struct OpCase {
    const char* name;
    std::uint32_t got, want;
};

// Shift counts of 0, 32 and -1 give 0, not the unchanged value. Shifting 3 left by 31 loses its
// upper bit and leaves 2147483648.
TEST(Bit, Operations) {
    const OpCase cases[] = {
        {"xor", bit::_xor(12, 10), 6u},
        {"and", bit::_and(12, 10), 8u},
        {"or", bit::_or(12, 10), 14u},
        {"not 0", bit::_not(0), 4294967295u},
        {"not max", bit::_not(4294967295.0), 0u},
        {"rshift 8 by 2", bit::_rshift(8, 2), 2u},
        {"rshift by 0", bit::_rshift(8, 0), 0u},
        {"rshift by 32", bit::_rshift(8, 32), 0u},
        {"lshift 2^31 by 1", bit::_lshift(2147483648.0, 1), 0u},
        {"lshift 3 by 0", bit::_lshift(3, 0), 0u},
        {"lshift 3 by 31", bit::_lshift(3, 31), 2147483648u},
        {"lshift by -1", bit::_lshift(3, -1), 0u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.name;
}

}  // namespace
