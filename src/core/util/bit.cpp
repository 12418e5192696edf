/*
 * Turns doubles into arrays of 32 bits and back, and builds the bitwise operations on that pair.
 * Arguments go through d2b, which clamps them and drops fractions; the result is then formed on
 * the bits or on the integer that b2d returns. The powers in data32 drive both conversions.
 */
#include "core/util/bit.h"

#include <string>

#include "engine/base/Log.h"

namespace core {
namespace {

std::array<double, 32> makePowers() {
    std::array<double, 32> powers{};
    double p = 2147483648.0;
    for (auto& entry : powers) {
        entry = p;
        p /= 2;
    }
    return powers;
}

template <class Op>
std::uint32_t combine(double a, double b, Op op) {
    const auto x = bit::d2b(a), y = bit::d2b(b);
    bit::BitArray r{};
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = op(x[i], y[i]) ? 1 : 0;
    return bit::b2d(r);
}

}  // namespace

const std::array<double, 32> bit::data32 = makePowers();

bit::BitArray bit::d2b(double arg) {
    BitArray tr{};
    // NaN fits nowhere and gives all zeros, as a negative number does.
    double rest = arg;
    // Greedy subtraction from the highest power down: 5.5 takes 4, then 1, and the 0.5 left over
    // is dropped. From 2^32 upwards the rest never falls below the next power, so all bits come
    // out 1.
    for (size_t i = 0; i < tr.size(); ++i) {
        if (rest >= data32[i]) {
            tr[i] = 1;
            rest -= data32[i];
        }
    }
    return tr;
}

std::uint32_t bit::b2d(const BitArray& arg) {
    std::uint32_t nr = 0;
    for (size_t i = 0; i < arg.size(); ++i)
        if (arg[i] == 1)
            nr += static_cast<std::uint32_t>(data32[i]);
    return nr;
}

std::uint32_t bit::_xor(double a, double b) {
    return combine(a, b, [](int x, int y) { return x != y; });
}

std::uint32_t bit::_and(double a, double b) {
    return combine(a, b, [](int x, int y) { return x == 1 && y == 1; });
}

std::uint32_t bit::_or(double a, double b) {
    return combine(a, b, [](int x, int y) { return x == 1 || y == 1; });
}

std::uint32_t bit::_not(double a) {
    auto bits = d2b(a);
    for (auto& b : bits)
        b = b == 1 ? 0 : 1;
    return b2d(bits);
}

std::uint32_t bit::_rshift(double a, int n) {
    if (n <= 0 || n >= 32)
        return 0;
    return b2d(d2b(a)) >> n;
}

std::uint32_t bit::_lshift(double a, int n) {
    // Shifting a 32-bit value by 32 or more is undefined in C++.
    if (n <= 0 || n >= 32)
        return 0;
    // Bits pushed past the top are lost: 2147483649 shifted by 1 gives 2.
    return b2d(d2b(a)) << n;
}

void bit::print(const BitArray& ta) {
    std::string line;
    for (int b : ta)
        line += std::to_string(b);
    engine::log(line);
}

}  // namespace core
