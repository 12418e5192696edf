// With vsync off (Xvfb has none to give anyway), the window's loop is held to about 60 frames a
// second instead of drawing as fast as it can; the game reports the rate it drew at when it ends.
#include <cstdio>

#include "WindowFixture.h"

namespace window_test {
namespace {

// A small window, so that the machine's own rate stands well above 60 (Mesa's llvmpipe draws
// the title at over 100 frames a second there without the cap).
TEST_F(WindowTest, WithoutVsyncTheWindowDrawsAtMostAboutSixtyFramesASecond) {
    auto game = start({"--frames", "300", "--size", "800x600"}, {{"SDL_RENDER_VSYNC", "0"}});
    ASSERT_EQ(game->failure(), "");
    ASSERT_EQ(game->process().waitExit(kBound), 0) << game->tail();

    const std::string log = game->log();
    const auto at = log.find("window: ");
    ASSERT_NE(at, std::string::npos) << "the window did not report its frame rate\n" << game->tail();
    int frames = 0;
    double seconds = 0, rate = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + at, "window: %d frames drawn in %lf s, %lf a second", &frames,
                          &seconds, &rate),
              3)
        << log.substr(at, 80);
    EXPECT_EQ(frames, 300);
    // "About": the pacer waits whole timer ticks, so a second may hold a frame or two more.
    EXPECT_LE(rate, 63.0) << frames << " frames in " << seconds << " s";
}

}  // namespace
}  // namespace window_test
