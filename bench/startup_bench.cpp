// Start-up: exec to the first title frame of a headless game, over exec to the first frame of
// the least SDL program (bench/startup/bare_sdl.cpp). Both run with a preloaded probe that notes
// the clock when the finished frame is first read back and ends the process there, so writing
// the screenshot and shutting down are left out. Goal: at most 3.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Spawn.h"

namespace {

namespace fs = std::filesystem;

constexpr double kGoal = 3.0;
constexpr int kRounds = 41;

long long nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Milliseconds from spawn to the probe's note; negative when the program never drew a frame.
double timeToFirstFrame(std::vector<std::string> args, const fs::path& note) {
    fs::remove(note);
    const long long start = nowNs();
    const pid_t pid =
        bench::spawnQuiet(std::move(args), {"LD_PRELOAD=" PIM_PRESENT_PROBE, "PIM_PROBE_OUT=" + note.string(),
                                            "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=dummy"});
    if (pid < 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    long long drawn = 0;
    std::ifstream(note) >> drawn;
    return drawn > start ? (drawn - start) / 1e6 : -1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

void BM_StartupToFirstFrameRatio(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("pim-startup-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "first.txt") << "shot first\n";
    const std::vector<std::string> game = {PIM_GAME_BINARY, "--headless",
                                           "--scenario",    (dir / "first.txt").string(),
                                           "--shots",       (dir / "shots").string(),
                                           "--data-dir",    (dir / "data").string(),
                                           "--fresh-data"};
    const std::vector<std::string> bare = {PIM_BARE_SDL};
    double gameMs = 0, bareMs = 0;
    for (auto _ : state) {
        std::vector<double> g, b;
        // Interleaved, so a busy moment of the machine falls on both sides.
        for (int i = 0; i < kRounds; ++i) {
            g.push_back(timeToFirstFrame(game, dir / "note"));
            b.push_back(timeToFirstFrame(bare, dir / "note"));
        }
        gameMs = median(g);
        bareMs = median(b);
        state.SetIterationTime(gameMs / 1000);
    }
    fs::remove_all(dir);
    if (gameMs <= 0 || bareMs <= 0) {
        state.SkipWithError("a program drew no frame");
        return;
    }
    state.counters["game_ms"] = gameMs;
    state.counters["bare_sdl_ms"] = bareMs;
    state.counters["ratio"] = gameMs / bareMs;
    state.counters["goal_max"] = kGoal;
    state.SetLabel(gameMs / bareMs <= kGoal ? "goal met" : "GOAL MISSED");
}
BENCHMARK(BM_StartupToFirstFrameRatio)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
