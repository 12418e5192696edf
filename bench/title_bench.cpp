// A frame of the title (the sky's full-screen gradient, clouds, balloons, the turning wheel) on
// SDL's software renderer, offscreen as headless runs draw, against the fastest SDL calls that
// give its pixels; the goal is at most 1.3.
#include "bench/GameFrames.h"

namespace {

void BM_TitleFrameToRaw(benchmark::State& state) {
    bench::GameFrames title(bench::kTitle, bench::GameFrames::Target::Software);
    bench::measureRatio(state, title, 1.3);
}
BENCHMARK(BM_TitleFrameToRaw)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
