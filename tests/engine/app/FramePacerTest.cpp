// The window's pace: held to 60 frames a second unless a present that waits for the display
// paces it already.
#include <gtest/gtest.h>

#include "engine/app/FramePacer.h"

namespace {

using engine::FramePacer;

// Runs frames that each work `work` seconds and waits as the pacer says; the frames a second.
double rate(FramePacer& pacer, double work, int frames = 240) {
    double t = 0;
    for (int i = 0; i < frames; ++i) {
        const double start = t;
        t += work;
        t += pacer.afterFrame(start, t);
    }
    return frames / t;
}

TEST(FramePacer, HoldsTheLoopTo60UnlessThePresentWaitsForTheDisplay) {
    struct Case {
        const char* what;
        bool vsync;
        int refreshHz;
        double work;  // one frame's work, its present included
        double fps;
    };
    for (const Case& c : {
             Case{"vsync off, a light frame", false, 60, 0.002, 60},
             Case{"vsync asked, not honoured", true, 60, 0.002, 60},
             Case{"vsync asked, not honoured, unknown rate", true, 0, 0.004, 60},
             Case{"vsync honoured at 60 Hz", true, 60, 1.0 / 60, 60},
             Case{"vsync honoured at 144 Hz", true, 144, 1.0 / 144, 144},
             Case{"vsync off, a heavy frame", false, 60, 0.025, 40},
         }) {
        FramePacer pacer(c.vsync, c.refreshHz);
        EXPECT_NEAR(rate(pacer, c.work), c.fps, c.fps * 0.02) << c.what;
    }
}

TEST(FramePacer, OneSlowFrameDoesNotLiftTheCap) {
    FramePacer pacer(true, 60);  // vsync asked for and not honoured
    pacer.afterFrame(0, 0.2);    // the first scene loads its pictures
    pacer.afterFrame(0.2, 0.202);
    EXPECT_TRUE(pacer.capping());
    EXPECT_GT(pacer.afterFrame(0.202, 0.204), 0.01);
}

TEST(FramePacer, ALateFrameRestartsTheBeatInsteadOfCatchingUp) {
    FramePacer pacer(false, 60);
    EXPECT_NEAR(pacer.afterFrame(0, 0.001), FramePacer::kInterval - 0.001, 1e-9);
    const double next = FramePacer::kInterval;
    EXPECT_EQ(pacer.afterFrame(next, next + 0.1), 0);  // 100 ms late: no wait
    // The next frames keep a 1/60 s beat from the late one's end, with no burst.
    EXPECT_NEAR(pacer.afterFrame(next + 0.1, next + 0.101), FramePacer::kInterval - 0.001, 1e-9);
}

}  // namespace
