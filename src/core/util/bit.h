#pragma once
// 32-bit arrays and bitwise operations on whole numbers, the most significant bit first.
// Numbers outside 0 .. 2^32 - 1 are clamped by d2b (negative: all zeros; too big: all ones) and
// fractions are dropped.
//
//   auto bits = core::bit::d2b(7);         // ..., 0, 1, 1, 1
//   std::uint32_t v = core::bit::_or(8, 1);  // 9
//   core::bit::print(bits);
#include <array>
#include <cstdint>

namespace core {

class bit {
public:
    using BitArray = std::array<int, 32>;

    // 2^31 down to 2^0: entry 1 (index 0) is 2^31, entry 32 is 1.
    static const std::array<double, 32> data32;

    [[nodiscard]] static BitArray d2b(double arg);
    [[nodiscard]] static std::uint32_t b2d(const BitArray& arg);
    [[nodiscard]] static std::uint32_t _xor(double a, double b);
    [[nodiscard]] static std::uint32_t _and(double a, double b);
    [[nodiscard]] static std::uint32_t _or(double a, double b);
    [[nodiscard]] static std::uint32_t _not(double a);
    // Shifts of 1 to 31 places; any other count gives 0.
    [[nodiscard]] static std::uint32_t _rshift(double a, int n);
    [[nodiscard]] static std::uint32_t _lshift(double a, int n);
    static void print(const BitArray& ta);
};

}  // namespace core
