// assetgen: writes the game's whole res/ tree from its content tables.
//
//   assetgen --out build/res --art tools/assetgen/cardArt.json [--jobs N] [--only PREFIX]
//   assetgen --contact-sheet build/contact-sheet.png --out build/res
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include "tools/assetgen/Generator.h"

namespace {

// The command line chooses between two modes: building a contact sheet from the output directory,
// or running the generation jobs. For the second, main collects jobs from the add functions,
// filters and reorders them, and hands them to a pool of threads that share one read-only Context.
// Failures are counted rather than stopping the run, and the count decides the exit code and
// whether the stamp is written. An empty string here means the option was not given, and 0 jobs
// means one thread per hardware thread.
struct Options {
    std::string out = "res";
    std::string art;
    std::string contactSheet;
    std::string only;
    std::string stamp;
    unsigned jobs = 0;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i forward only when a value exists. The && in the tests below means only the
        // matching option consumes one; if it is missing, no branch succeeds and control falls
        // through to the usage text.
        auto next = [&](std::string& v) {
            if (i + 1 >= argc) {
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string jobs;
        if ((a == "--out" && next(o.out)) || (a == "--art" && next(o.art)) ||
            (a == "--contact-sheet" && next(o.contactSheet)) || (a == "--only" && next(o.only)) ||
            (a == "--stamp" && next(o.stamp))) {
            continue;
        }
        if (a == "--jobs" && next(jobs)) {
            // Text that does not start with a number becomes 0, which main treats as the default.
            o.jobs = static_cast<unsigned>(std::atoi(jobs.c_str()));
            continue;
        }
        std::fprintf(
            stderr,
            "usage: assetgen --out DIR --art cardArt.json [--jobs N] [--only PREFIX] [--stamp FILE]\n"
            "       assetgen --contact-sheet FILE --out DIR\n");
        return false;
    }
    return true;
}

// Returns how many jobs failed. An empty list is fine: no worker enters the loop, so the divisions
// by jobs.size() are not reached.
int runJobs(const Jobs& jobs, const Context& ctx, unsigned threads) {
    std::atomic<size_t> next{0}, done{0};
    std::atomic<int> failed{0};
    std::mutex printMutex;
    auto start = std::chrono::steady_clock::now();
    size_t lastShown = 0;
    auto worker = [&] {
        // The atomic increment gives each index to exactly one worker, so threads take new work as
        // they become free and need no lock for it.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            bool ok = false;
            try {
                // An exception leaving a thread function would end the whole process. Caught here,
                // it leaves ok false and counts as one failed job.
                ok = jobs[i].run(ctx);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "assetgen: %s: %s\n", jobs[i].name.c_str(), e.what());
            }
            if (!ok) {
                ++failed;
                // This lock must end with its block, because the same thread locks printMutex
                // again just below and a std::mutex cannot be locked twice by its holder.
                std::lock_guard lock(printMutex);
                std::fprintf(stderr, "assetgen: FAILED %s\n", jobs[i].name.c_str());
            }
            size_t d = ++done;
            std::lock_guard lock(printMutex);
            // Prints when the count enters another twentieth of the total, and at the end. With
            // 200 jobs, 9 * 20 / 200 is 0 and 10 * 20 / 200 is 1, so a line appears about every 10
            // jobs. lastShown is a plain variable guarded by printMutex.
            if (d == jobs.size() || d * 20 / jobs.size() != lastShown * 20 / jobs.size()) {
                lastShown = d;
                double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                std::printf("[assetgen] %3zu%%  %zu/%zu jobs  %.1fs  (%s)\n", d * 100 / jobs.size(), d,
                            jobs.size(), secs, jobs[i].name.c_str());
                std::fflush(stdout);
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    // The workers hold references to the locals above, so all must finish before this function
    // returns.
    for (auto& t : pool) {
        t.join();
    }
    return failed.load();
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) {
        return 2;
    }
    // Must come before SDL_Init. The dummy drivers let the tool run without a display or sound
    // device, and the final 0 keeps values already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "assetgen: SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    Fonts fonts;
    if (!fonts.ok()) {
        return 1;
    }
    // This mode ends here, before any directory is created or job collected.
    if (!opt.contactSheet.empty()) {
        return writeContactSheet(opt.out, opt.contactSheet, fonts) ? 0 : 1;
    }

    Context ctx;
    ctx.root = std::filesystem::absolute(opt.out);
    // The process id keeps runs going on at the same time out of each other's scratch files.
    ctx.temp = std::filesystem::temp_directory_path() / ("assetgen-" + std::to_string(getpid()));
    ctx.fonts = &fonts;
    std::filesystem::create_directories(ctx.root);
    std::filesystem::create_directories(ctx.temp);
    if (!opt.art.empty()) {
        std::ifstream in(opt.art);
        // With exceptions turned off, bad input yields a discarded value. A file that cannot be
        // opened reads as empty and ends in the same error.
        ctx.art = nlohmann::json::parse(in, nullptr, false);
        if (ctx.art.is_discarded()) {
            std::fprintf(stderr, "assetgen: %s is not JSON\n", opt.art.c_str());
            return 1;
        }
    }

    Jobs jobs;
    addCardJobs(jobs);
    addLetterJobs(jobs);
    addHouseJobs(jobs);
    addMapJobs(jobs);
    addUiJobs(jobs);
    addAnimationJobs(jobs);
    addSoundJobs(jobs);
    addVideoJobs(jobs);
    if (!opt.only.empty()) {
        std::erase_if(jobs, [&](const Job& j) { return !j.name.starts_with(opt.only); });
    }
    // Slow jobs (clips, music) first so that they do not finish last on one core.
    std::stable_partition(jobs.begin(), jobs.end(), [](const Job& j) {
        // The partition is stable, so jobs keep their order within both groups.
        return j.name.starts_with("video") || j.name.starts_with("tune");
    });

    // hardware_concurrency may return 0 when the count is unknown. Without the minimum of 1, no
    // worker would start and no job would run.
    unsigned threads = opt.jobs ? opt.jobs : std::max(1u, std::thread::hardware_concurrency());
    std::printf("[assetgen] writing %zu jobs to %s on %u threads\n", jobs.size(), ctx.root.c_str(), threads);
    int failed = runJobs(jobs, ctx, threads);
    std::error_code ec;
    // Runs after the workers have been joined, so none still uses the directory. Passing ec keeps
    // a failed cleanup from throwing and failing the run.
    std::filesystem::remove_all(ctx.temp, ec);
    if (failed) {
        std::fprintf(stderr, "assetgen: %d jobs failed\n", failed);
        return 1;
    }
    if (!opt.stamp.empty()) {
        // Reached only with no failed jobs, so a failed run leaves the stamp untouched.
        std::ofstream(opt.stamp) << "ok\n";
    }
    return 0;
}
