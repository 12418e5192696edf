#pragma once
// The game's random source: a seedable Mersenne twister, so a seeded run repeats itself.
// next(lo, hi) and next(hi) give whole numbers in [lo, hi] and [1, hi] like the scripting
// layer's random(m, n) and random(n); next01() gives [0, 1).
//
//   Random r(42);
//   int card = r.next(1, 15);
//   if (r.next01() < 0.5) ...
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    explicit Random(std::uint32_t seed = kDefaultSeed) : engine_(seed) {}

    void setSeed(std::uint32_t seed) { engine_.seed(seed); }

    // Inclusive; bounds given the wrong way round are swapped.
    [[nodiscard]] int next(int lo, int hi);
    [[nodiscard]] int next(int hi) { return next(1, hi); }
    [[nodiscard]] double next01();
    [[nodiscard]] std::uint32_t nextRaw() { return engine_(); }

private:
    std::mt19937 engine_;
};

}  // namespace engine
