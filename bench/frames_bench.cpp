// Every screen of bench/GameFrames.h (the title, the map while the bear walks, the spelling while
// a tile is dragged, the celebration, the card book while its fan is dragged) on SDL's software
// renderer offscreen, as headless runs draw, against the fastest SDL calls that give the same
// pixels; the goal is at most 1.3.
#include "bench/GameFrames.h"

int main(int argc, char** argv) {
    bench::registerScreens("", bench::GameFrames::Target::Software, 1.3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
