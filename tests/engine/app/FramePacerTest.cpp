// The window's pace: the display's own when the present waits for it, held to one frame a refresh
// when it does not. The loop here runs on a virtual clock against a modelled display.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/FramePacer.h"

namespace {

using engine::FramePacer;

// A display that refreshes every 1/hz s from `phase` on. A present that waits for vertical sync
// returns at the first refresh after the frame's work is done; one that does not returns at once.
// `changesAt` s into the run, whether it waits turns over (say, the window hidden or shown).
struct Display {
    int hz;
    double phase;
    bool waits;
    double changesAt = 1e9;

    [[nodiscard]] double refresh() const { return 1.0 / hz; }
    [[nodiscard]] double present(double done) const {
        if (waits == (done >= changesAt))
            return done;
        return phase + (std::floor((done - phase) / refresh()) + 1) * refresh();
    }
};

// The loop: each frame works `work` seconds (the first `firstWork`, a scene loading its pictures),
// presents, and waits as the pacer says. Returns when each present returned.
std::vector<double> presents(FramePacer& pacer, const Display& display, double work, double seconds,
                             double firstWork = 0) {
    std::vector<double> at;
    for (double t = 0; t < seconds;) {
        const double start = t;
        const double end = display.present(start + (at.empty() && firstWork > 0 ? firstWork : work));
        at.push_back(end);
        t = end + pacer.afterFrame(start, end);
    }
    return at;
}

// The gaps after `from` s that are not one refresh: each is a frame that stayed on screen longer
// (or shorter) than one refresh, a judder when the map scrolls.
int gapsOffOneRefresh(const std::vector<double>& at, double refresh, double from) {
    int off = 0;
    for (std::size_t i = 1; i < at.size(); ++i)
        if (at[i - 1] >= from && std::abs(at[i] - at[i - 1] - refresh) > 1e-6)
            ++off;
    return off;
}

TEST(FramePacer, WhereTheDisplayPacesThePresentTheLoopRunsAtItsRateInEveryStartPhase) {
    constexpr int kPhases = 40;
    for (const int hz : {60, 75, 120, 144}) {
        for (const double workOfRefresh : {0.05, 0.6}) {
            int failed = 0;
            std::string first;
            for (int p = 0; p < 2 * kPhases; ++p) {
                // Half the runs begin with a slow frame, a scene loading its pictures.
                const Display display{hz, (p % kPhases) * (1.0 / hz) / kPhases, true};
                FramePacer pacer(true, hz);
                const auto at =
                    presents(pacer, display, workOfRefresh * display.refresh(), 12, p < kPhases ? 0 : 0.15);
                const int off = gapsOffOneRefresh(at, display.refresh(), 1);
                if ((off > 0 || pacer.capping()) && failed++ == 0)
                    first = "run " + std::to_string(p) + ": " + std::to_string(off) +
                            " frames not one refresh" + (pacer.capping() ? ", capped" : "");
            }
            EXPECT_EQ(failed, 0) << "runs of " << 2 * kPhases << " at " << hz << " Hz, work " << workOfRefresh
                                 << " of a refresh; first " << first;
        }
    }
}

TEST(FramePacer, AHeavyFrameUnderVsyncKeepsTheDisplaysPaceUncapped) {
    // 25 ms of work at 60 Hz: every frame stays two refreshes, and the pacer adds no wait.
    const Display display{60, 0.004, true};
    FramePacer pacer(true, 60);
    const auto at = presents(pacer, display, 0.025, 5);
    EXPECT_EQ(gapsOffOneRefresh(at, 2 * display.refresh(), 0.5), 0);
    EXPECT_FALSE(pacer.capping());
}

// Frames a second over the presents from `from` s to `to` s.
double rateBetween(const std::vector<double>& at, double from, double to = 1e9) {
    std::vector<double> in;
    for (const double t : at)
        if (t >= from && t <= to)
            in.push_back(t);
    return in.size() > 1 ? (in.size() - 1) / (in.back() - in.front()) : 0;
}

TEST(FramePacer, WithoutVsyncTheLoopStaysWithinTheDisplaysRate) {
    struct Case {
        const char* what;
        bool vsyncAsked;
        int refreshHz;  // what the display reports
        double work;
        double fps;
    };
    for (const Case& c : {
             Case{"vsync off, 60 Hz", false, 60, 0.002, 60},
             Case{"vsync off, 75 Hz", false, 75, 0.002, 75},
             Case{"vsync off, 120 Hz", false, 120, 0.002, 120},
             Case{"vsync off, 144 Hz", false, 144, 0.001, 144},
             Case{"vsync off, rate unknown", false, 0, 0.002, 60},
             Case{"vsync off, a heavy frame", false, 60, 0.025, 40},
             Case{"vsync asked, not honoured, 60 Hz", true, 60, 0.002, 60},
             Case{"vsync asked, not honoured, 144 Hz", true, 144, 0.001, 144},
             Case{"vsync asked, not honoured, rate unknown", true, 0, 0.004, 60},
         }) {
        FramePacer pacer(c.vsyncAsked, c.refreshHz);
        const auto at = presents(pacer, Display{c.refreshHz, 0, false}, c.work, 30, 0.2);
        const double rate = rateBetween(at, 1);
        // While capped the pacer looks again every so often, letting a window of frames run free.
        const double looks = c.vsyncAsked ? (FramePacer::kWindow + 1) / FramePacer::kLookAgain : 0;
        EXPECT_LE(rate, c.fps + looks + 1e-6) << c.what;
        EXPECT_GE(rate, c.fps * 0.99) << c.what;
        EXPECT_EQ(pacer.capping(), !c.vsyncAsked || c.work < 0.8 * pacer.interval()) << c.what;
    }
}

TEST(FramePacer, LooksAgainAndLetsADisplayThatPacesThePresentLeadAgain) {
    // The present returns at once for the first 2 s (say, the window hidden), then waits for a
    // 144 Hz display: the pacer lets go of its cap and the frames keep one refresh each.
    FramePacer pacer(true, 144);
    const Display display{144, 0.0013, false, 2};
    const auto at = presents(pacer, display, 0.0005, 12);
    EXPECT_NEAR(rateBetween(at, 1, 2), 144, 1);  // capped meanwhile
    EXPECT_FALSE(pacer.capping());
    EXPECT_EQ(gapsOffOneRefresh(at, display.refresh(), 2 + FramePacer::kLookAgain + 1), 0);
}

TEST(FramePacer, CapsOnceThePresentStopsWaiting) {
    FramePacer pacer(true, 75);
    const auto at = presents(pacer, Display{75, 0.002, true, 3}, 0.001, 6);
    EXPECT_TRUE(pacer.capping());
    EXPECT_NEAR(rateBetween(at, 4), 75, 0.5);
}

TEST(FramePacer, ALateFrameRestartsTheBeatInsteadOfCatchingUp) {
    FramePacer pacer(false, 60);
    const double beat = pacer.interval();
    EXPECT_NEAR(pacer.afterFrame(0, 0.001), beat - 0.001, 1e-9);
    EXPECT_EQ(pacer.afterFrame(beat, beat + 0.1), 0);  // 100 ms late: no wait
    // The next frames keep the beat from the late one's end, with no burst.
    EXPECT_NEAR(pacer.afterFrame(beat + 0.1, beat + 0.101), beat - 0.001, 1e-9);
}

}  // namespace
