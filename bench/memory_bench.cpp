// Memory of whole runs of the game binary, headless, read by the bench from outside:
// - peak RSS over the test journey (tests/scenarios/test_house.txt); goal at most 100 MB;
// - RSS after a long seeded random play (taps and drags anywhere, background and foreground);
//   goal: at most 150 MB at the end, and flat: its second half adds at most 5 MB.
// The random play is the bench's own until the project's generator (tools/randomplay) is there.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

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
    std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    pid_t pid = 0;
    // The scenario's own folder, so that what it names beside itself is found.
    posix_spawn_file_actions_addchdir_np(&quiet, scenario.parent_path().c_str());
    const double start = seconds();
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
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

// The last sample taken before the given share of the run.
double rssAt(const Run& run, double share) {
    if (run.samples.empty())
        return 0;
    const double until = run.samples.back().first * share;
    double mb = run.samples.front().second;
    for (const auto& [t, m] : run.samples)
        if (t <= until)
            mb = m;
    return mb;
}

// Seeded random play over the whole screen, started past the title into the map.
void writeRandomPlay(const fs::path& file, int steps, unsigned seed) {
    std::mt19937 random(seed);
    auto x = [&] { return std::uniform_int_distribution<int>(0, 1023)(random); };
    auto y = [&] { return std::uniform_int_distribution<int>(0, 767)(random); };
    std::ofstream out(file);
    out << "wait 1\n";
    for (int i = 0; i < steps; ++i) {
        const int kind = std::uniform_int_distribution<int>(0, 99)(random);
        if (kind < 75)
            out << "tap " << x() << " " << y() << "\n";
        else if (kind < 90)
            out << "drag " << x() << " " << y() << " " << x() << " " << y() << " 0.2\n";
        else if (kind < 92)
            out << "background\nwait 0.1\nforeground\n";
        else
            out << "wait 0.5\n";
    }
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
    writeRandomPlay(scratch.dir / "random.txt", steps, 20270101);
    Run run;
    for (auto _ : state)
        run = runScenario(scratch.dir / "random.txt", scratch.dir);
    const double half = rssAt(run, 0.5), end = rssAt(run, 1.0);
    state.counters["rss_half_MB"] = half;
    state.counters["rss_end_MB"] = end;
    state.counters["peak_MB"] = run.peakMb;
    state.counters["goal_max_MB"] = kRandomGoalMb;
    state.counters["growth_MB"] = end - half;
    state.counters["goal_growth_MB"] = kRandomGrowthGoalMb;
    const bool met = end <= kRandomGoalMb && end - half <= kRandomGrowthGoalMb;
    state.SetLabel(std::string(run.passed ? "" : "play ended early; ") + (met ? "goal met" : "GOAL MISSED"));
}
BENCHMARK(BM_RssAfterRandomPlay)->Arg(80000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
