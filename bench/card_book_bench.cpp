// A frame of the card book while its card fan is dragged to and fro, on SDL's software renderer,
// offscreen as headless runs draw, against the fastest SDL calls that give its pixels; the goal
// is at most 1.3.
#include "bench/GameFrames.h"

namespace {

void BM_CardBookDraggingFrameToRaw(benchmark::State& state) {
    bench::GameFrames book(bench::kCardBookDragging, bench::GameFrames::Target::Software);
    bench::measureRatio(state, book, 1.3);
}
BENCHMARK(BM_CardBookDraggingFrameToRaw)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
