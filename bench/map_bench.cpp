// A frame of the map scrolled into its middle (houses, animals, the walking bear) on SDL's
// software renderer, against the same SDL calls replayed raw; the goal is at most 1.3.
#include "bench/GameFrames.h"

namespace {

void BM_MapFrameToRaw(benchmark::State& state) {
    bench::GameFrames map("map_scroll_keeps_offset.txt", "01_scrolled", bench::GameFrames::Target::Software);
    bench::measureRatio(state, map, 1.3);
}
BENCHMARK(BM_MapFrameToRaw)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
