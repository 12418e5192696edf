// A frame of the celebration (dimming, turning rays, three endless particle effects: some four
// screens of overdraw) on SDL's software renderer, offscreen as headless runs draw, against the
// fastest SDL calls that give its pixels; the goal is at most 1.3.
#include "bench/GameFrames.h"

namespace {

void BM_CelebrationFrameToRaw(benchmark::State& state) {
    bench::GameFrames celebration(bench::kCelebration, bench::GameFrames::Target::Software);
    bench::measureRatio(state, celebration, 1.3);
}
BENCHMARK(BM_CelebrationFrameToRaw)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
