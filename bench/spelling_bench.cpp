// A frame of the spelling screen while a letter tile is dragged (house background, the word's
// slots, the scattered tiles) on SDL's software renderer, offscreen as headless runs draw,
// against the fastest SDL calls that give its pixels; the goal is at most 1.3.
#include "bench/GameFrames.h"

namespace {

void BM_SpellingDraggingFrameToRaw(benchmark::State& state) {
    bench::GameFrames spelling(bench::kSpellingDragging, bench::GameFrames::Target::Software);
    bench::measureRatio(state, spelling, 1.3);
}
BENCHMARK(BM_SpellingDraggingFrameToRaw)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
