// Every screen of the frame benches in a window, drawn by SDL's software renderer (goal at most
// 1.3) and by its OpenGL renderer (goal at most 1.1), against the fastest SDL calls that give
// the same pixels, both presented. Without a display (`make bench` runs it under Xvfb when it
// can) or without OpenGL, each is skipped with the reason.
#include "bench/GameFrames.h"

namespace {

using Target = bench::GameFrames::Target;

void windowFrames(benchmark::State& state, const bench::Screen& screen, Target target) {
    bench::GameFrames frames(screen, target);
    bench::measureRatio(state, frames, target == Target::OpenGL ? 1.1 : 1.3);
}

}  // namespace

int main(int argc, char** argv) {
    for (const auto& [name, screen] : bench::kScreens)
        for (const auto& [renderer, target] :
             {std::pair{"Software", Target::SoftwareWindow}, {"OpenGl", Target::OpenGL}})
            benchmark::RegisterBenchmark(
                (std::string("BM_") + renderer + "Window" + name + "FrameToRaw").c_str(), windowFrames,
                *screen, target)
                ->Iterations(300)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
