// Window sizes: the design height stays 768 and the design width follows the window's aspect, so
// the title is laid out for that width (it matches the headless frame of the same size) and a
// click lands on what is drawn under it; a resize while the game runs keeps clicks on target.
#include "Places.h"
#include "WindowFixture.h"

namespace window_test {
namespace {

struct Size {
    int w, h;
    [[nodiscard]] std::string text() const { return std::to_string(w) + "x" + std::to_string(h); }
};

class WindowSize : public WindowTest, public ::testing::WithParamInterface<Size> {};

std::string titleScenario(const Places& at) {
    return "wait 5.5\nshot title_overlay\n" + tapLine(at.overlayClose) + "wait 0.5\nshot title\n";
}

TEST_P(WindowSize, TheTitleIsLaidOutForTheAspectAndClicksLandOnIt) {
    const Size size = GetParam();
    const Places at(768.0 * size.w / size.h);
    headless(titleScenario(at), size.text());
    auto game = start({"--size", size.text()});
    ASSERT_EQ(game->failure(), "");
    ASSERT_EQ(game->place().box.w, size.w);
    ASSERT_EQ(game->place().box.h, size.h);

    ASSERT_TRUE(shows(*game, "title_overlay"));
    game->tap(at.overlayClose.x, at.overlayClose.y);
    ASSERT_TRUE(shows(*game, "title"));
    game->tap(at.wheel.x, at.wheel.y);
    EXPECT_TRUE(game->waitLog("MapScene: offset 0")) << game->tail();
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowSize,
                         ::testing::Values(Size{1024, 768}, Size{1366, 768}, Size{1920, 1080}),
                         [](const auto& info) { return info.param.text(); });

// Resized from 1024 x 768 to 1600 x 900 once the title has settled: the scene keeps its layout,
// now drawn at 900 / 768 the scale (the wider screen also shows what stood past its right edge),
// and the click on the wheel follows it there.
TEST_F(WindowTest, AResizeWhileRunningKeepsClicksOnTarget) {
    const Places at(1024);
    headless(titleScenario(at));
    auto game = start();
    ASSERT_EQ(game->failure(), "");
    ASSERT_TRUE(shows(*game, "title_overlay"));
    game->tap(at.overlayClose.x, at.overlayClose.y);
    ASSERT_TRUE(shows(*game, "title"));

    game->resize(1600, 900);
    ASSERT_TRUE(shows(*game, "title"));
    game->tap(at.wheel.x, at.wheel.y);
    EXPECT_TRUE(game->waitLog("MapScene: offset 0")) << game->tail();
}

}  // namespace
}  // namespace window_test
