// Every screen of the frame benches in a window, drawn by SDL's software renderer (goal at most
// 1.3) and by its OpenGL renderer (goal at most 1.1), against the fastest SDL calls that give
// the same pixels, both presented. Without a display (`make bench` runs it under Xvfb when it
// can) or without OpenGL, each is skipped with the reason.
#include "bench/GameFrames.h"

int main(int argc, char** argv) {
    bench::registerScreens("SoftwareWindow", bench::GameFrames::Target::SoftwareWindow, 1.3);
    bench::registerScreens("OpenGlWindow", bench::GameFrames::Target::OpenGL, 1.1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
