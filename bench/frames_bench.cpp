// Every screen of bench/GameFrames.h (the title, the map while the bear walks, the spelling while
// a tile is dragged, the celebration, the card book while its fan is dragged) on SDL's software
// renderer offscreen, as headless runs draw, against the fastest SDL calls that give the same
// pixels; the goal is at most 1.3.
#include "bench/GameFrames.h"

namespace {

void screenFrames(benchmark::State& state, const bench::Screen& screen) {
    bench::GameFrames frames(screen, bench::GameFrames::Target::Software);
    bench::measureRatio(state, frames, 1.3);
}

}  // namespace

int main(int argc, char** argv) {
    for (const auto& [name, screen] : bench::kScreens)
        benchmark::RegisterBenchmark((std::string("BM_") + name + "FrameToRaw").c_str(), screenFrames,
                                     *screen)
            ->Iterations(300)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
