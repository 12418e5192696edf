// With vsync off (Xvfb has none to give anyway), the window's loop is held to about the display's
// rate (60 when the display does not tell it) instead of drawing as fast as it can; the game
// reports the display's rate as the window opens and the rate it drew at when it ends.
#include <cstdio>

#include "WindowFixture.h"

namespace window_test {
namespace {

// A small window, so that the machine's own rate stands well above the cap (Mesa's llvmpipe draws
// the title at over 100 frames a second there without it).
TEST_F(WindowTest, WithoutVsyncTheWindowDrawsAtMostAboutTheDisplaysRate) {
    auto game = start({"--frames", "300", "--size", "800x600"}, {{"SDL_RENDER_VSYNC", "0"}});
    ASSERT_EQ(game->failure(), "");
    ASSERT_EQ(game->process().waitExit(kBound), 0) << game->tail();

    const std::string log = game->log();
    const auto opened = log.find("window: vsync off, the display");
    ASSERT_NE(opened, std::string::npos) << "the window did not report vsync off\n" << game->tail();
    int hz = 60;  // what the pacer takes when the display does not tell
    std::sscanf(log.c_str() + opened, "window: vsync off, the display refreshes at %d Hz", &hz);
    const auto at = log.find("window: ", opened + 1);
    ASSERT_NE(at, std::string::npos) << "the window did not report its frame rate\n" << game->tail();
    int frames = 0;
    double seconds = 0, rate = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + at, "window: %d frames drawn in %lf s, %lf a second", &frames,
                          &seconds, &rate),
              3)
        << log.substr(at, 80);
    EXPECT_EQ(frames, 300);
    // "About": the pacer waits whole timer ticks, so a second may hold a frame or two more.
    EXPECT_LE(rate, hz * 1.05) << frames << " frames in " << seconds << " s, the display at " << hz << " Hz";
}

}  // namespace
}  // namespace window_test
