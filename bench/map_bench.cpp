// A frame of the map while the bear walks to a door (houses, animals, the frame's nine-slice) on
// SDL's software renderer, offscreen as headless runs draw, against the fastest SDL calls that
// give its pixels; the goal is at most 1.3.
#include "bench/GameFrames.h"

namespace {

void BM_MapWalkingFrameToRaw(benchmark::State& state) {
    bench::GameFrames map(bench::kMapWalking, bench::GameFrames::Target::Software);
    bench::measureRatio(state, map, 1.3);
}
BENCHMARK(BM_MapWalkingFrameToRaw)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
