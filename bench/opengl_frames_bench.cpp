// The map, spelling and celebration frames through SDL's OpenGL renderer in a window, against
// the same SDL calls replayed raw, both presented; the goal is at most 1.1. Without a display
// (`make bench` runs it under Xvfb when it can) or without OpenGL, each is skipped with the
// reason.
#include "bench/GameFrames.h"

namespace {

using Target = bench::GameFrames::Target;

void BM_OpenGlMapFrameToRaw(benchmark::State& state) {
    bench::GameFrames map("map_scroll_keeps_offset.txt", "01_scrolled", Target::OpenGL);
    bench::measureRatio(state, map, 1.1);
}
BENCHMARK(BM_OpenGlMapFrameToRaw)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_OpenGlSpellingFrameToRaw(benchmark::State& state) {
    bench::GameFrames spelling("study_spell_word.txt", "02_scattered", Target::OpenGL);
    bench::measureRatio(state, spelling, 1.1);
}
BENCHMARK(BM_OpenGlSpellingFrameToRaw)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_OpenGlCelebrationFrameToRaw(benchmark::State& state) {
    bench::GameFrames celebration("study_spell_word.txt", "05_celebration", Target::OpenGL);
    bench::measureRatio(state, celebration, 1.1);
}
BENCHMARK(BM_OpenGlCelebrationFrameToRaw)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
