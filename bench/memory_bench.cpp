// Memory of whole runs of the game binary, headless, read by the bench from outside:
// - peak RSS over the test journey (tests/scenarios/test_house.txt); goal at most 100 MB;
// - RSS after 80,000 steps of seeded random play (tools/randomplay: taps, drags, back, background
//   and foreground anywhere); goal: at most 150 MB throughout its second half, and flat: the
//   second half's lowest RSS at most 5 MB above the first half's.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Spawn.h"

namespace {

namespace fs = std::filesystem;

constexpr double kJourneyGoalMb = 100;
constexpr double kRandomGoalMb = 150;
constexpr double kRandomGrowthGoalMb = 5;

struct Run {
    double peakMb = 0;
    std::vector<std::pair<double, double>> samples;  // seconds since start, RSS in MB
    bool passed = false;
};

double rssMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

double seconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

// Runs the game on a scenario headless, sampling its RSS every 50 ms.
Run runScenario(const fs::path& scenario, const fs::path& work) {
    std::vector<std::string> args = {PIM_GAME_BINARY, "--headless",
                                     "--scenario",    scenario.string(),
                                     "--shots",       (work / "shots").string(),
                                     "--data-dir",    (work / "data").string(),
                                     "--fresh-data"};
    Run run;
    const double start = seconds();
    // The scenario's own folder, so that what it names beside itself is found.
    const pid_t pid = bench::spawnQuiet(std::move(args), {"SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=dummy"},
                                        scenario.parent_path().string());
    if (pid < 0)
        return run;
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid)
            break;
        if (const double mb = rssMb(pid); mb > 0)
            run.samples.emplace_back(seconds() - start, mb);
        usleep(50 * 1000);
    }
    run.peakMb = usage.ru_maxrss / 1024.0;
    run.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The lowest and the highest sample in a share of the run's time, [from, to).
std::pair<double, double> rangeIn(const Run& run, double from, double to) {
    if (run.samples.empty())
        return {0, 0};
    const double length = run.samples.back().first;
    double low = 1e9, high = 0;
    for (const auto& [t, m] : run.samples)
        if (t >= from * length && t < to * length) {
            low = std::min(low, m);
            high = std::max(high, m);
        }
    return {high > 0 ? low : 0, high};
}

// The random play of the sanitizer job: tools/randomplay, seeded.
bool writeRandomPlay(const fs::path& file, int steps, unsigned seed) {
    std::vector<std::string> args = {PIM_RANDOMPLAY,        "--seed", std::to_string(seed), "--steps",
                                     std::to_string(steps), "-o",     file.string()};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Scratch {
    fs::path dir = fs::temp_directory_path() / ("pim-memory-" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(dir); }
    ~Scratch() { fs::remove_all(dir); }
};

void BM_PeakRssOverTheTestJourney(benchmark::State& state) {
    Scratch scratch;
    Run run;
    for (auto _ : state)
        run = runScenario(PIM_SCENARIO_DIR "/test_house.txt", scratch.dir);
    if (!run.passed)
        state.SkipWithError("the journey failed");
    state.counters["peak_MB"] = run.peakMb;
    state.counters["goal_max_MB"] = kJourneyGoalMb;
    state.SetLabel(run.peakMb <= kJourneyGoalMb ? "goal met" : "GOAL MISSED");
}
BENCHMARK(BM_PeakRssOverTheTestJourney)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RssAfterRandomPlay(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    Scratch scratch;
    if (!writeRandomPlay(scratch.dir / "random.txt", steps, 1)) {
        state.SkipWithError("tools/randomplay wrote no scenario");
        return;
    }
    Run run;
    for (auto _ : state)
        run = runScenario(scratch.dir / "random.txt", scratch.dir);
    // What the game holds depends on the screen it is on; the least it holds (the title, the
    // map) is the floor, and a leak lifts the second half's floor above the first's.
    const double firstLow = rangeIn(run, 0.05, 0.5).first;
    const auto [secondLow, secondHigh] = rangeIn(run, 0.5, 1.01);
    const double end = run.samples.empty() ? 0 : run.samples.back().second;
    state.counters["first_half_floor_MB"] = firstLow;
    state.counters["second_half_floor_MB"] = secondLow;
    state.counters["second_half_max_MB"] = secondHigh;
    state.counters["rss_end_MB"] = end;
    state.counters["peak_MB"] = run.peakMb;
    state.counters["goal_max_MB"] = kRandomGoalMb;
    state.counters["floor_growth_MB"] = secondLow - firstLow;
    state.counters["goal_growth_MB"] = kRandomGrowthGoalMb;
    const bool met = secondHigh <= kRandomGoalMb && secondLow - firstLow <= kRandomGrowthGoalMb;
    state.SetLabel(std::string(run.passed ? "" : "play ended early; ") + (met ? "goal met" : "GOAL MISSED"));
}
BENCHMARK(BM_RssAfterRandomPlay)->Arg(80000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
