// A frame of the spelling screen (house background, the word's slots, the scattered letter
// tiles) on SDL's software renderer, against the same SDL calls replayed raw; the goal is at
// most 1.3.
#include "bench/GameFrames.h"

namespace {

void BM_SpellingFrameToRaw(benchmark::State& state) {
    bench::GameFrames spelling("study_spell_word.txt", "02_scattered", bench::GameFrames::Target::Software);
    bench::measureRatio(state, spelling, 1.3);
}
BENCHMARK(BM_SpellingFrameToRaw)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
