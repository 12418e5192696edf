#include "engine/device/Random.h"

#include <utility>

namespace engine {

int Random::next(int lo, int hi) {
    if (lo > hi)
        std::swap(lo, hi);
    // Own reduction (rejection of the biased tail) so a seed gives the same numbers with any
    // standard library, not only with the one the screenshots were taken with.
    const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % range);
    std::uint64_t x;
    do {
        x = engine_();
    } while (range < (std::uint64_t{1} << 32) && x >= limit);
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(x % range));
}

double Random::next01() {
    // 53 random bits: never 1.0.
    const std::uint64_t hiBits = engine_() >> 5;
    const std::uint64_t loBits = engine_() >> 6;
    return (static_cast<double>(hiBits) * 67108864.0 + static_cast<double>(loBits)) / 9007199254740992.0;
}

}  // namespace engine
