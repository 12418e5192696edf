// The way a child goes through the game in a window, with real pointer clicks and keys: title,
// other-apps page closed, the wheel, the map with its guide bubble, a house, its study screen,
// home to the map; then Escape and the exit alert, answered "NO" and then "YES". Each step is
// checked by the log and by the screen against the headless frame of the same moment, once on
// the accelerated renderer (OpenGL through Mesa) and once on SDL's software renderer.
#include "Places.h"
#include "WindowFixture.h"

namespace window_test {
namespace {

class Journey : public WindowTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(Journey, TitleMapHouseStudyAndTheExitAlert) {
    const Places at(1024);
    headless(journeyScenario(at));
    auto game = start({}, {{"SDL_RENDER_DRIVER", GetParam()}});
    ASSERT_EQ(game->failure(), "");
    ASSERT_TRUE(game->waitLog("renderer: " + GetParam())) << game->tail();

    ASSERT_TRUE(shows(*game, "title_overlay"));
    game->tap(at.overlayClose.x, at.overlayClose.y);
    ASSERT_TRUE(shows(*game, "title"));
    game->tap(at.wheel.x, at.wheel.y);
    ASSERT_TRUE(game->waitLog("MapScene: offset 0")) << game->tail();
    ASSERT_TRUE(shows(*game, "map_bubble"));
    game->tap(at.bubbleClose.x, at.bubbleClose.y);
    ASSERT_TRUE(shows(*game, "map"));
    game->tap(at.house1.x, at.house1.y);
    ASSERT_TRUE(game->waitLog("BigDialog: house 1")) << game->tail();
    ASSERT_TRUE(shows(*game, "house_dialog"));
    game->tap(at.enter.x, at.enter.y);
    ASSERT_TRUE(game->waitLog("MapScene: offset 0 kept")) << game->tail();
    ASSERT_TRUE(shows(*game, "study"));
    game->tap(at.home.x, at.home.y);
    ASSERT_TRUE(game->waitLog("MapScene: offset 0", 3)) << game->tail();
    ASSERT_TRUE(shows(*game, "map_again"));

    // Escape is the back key: the exit alert is a window of its own. "NO" keeps the map running.
    game->key("Escape");
    auto alert = x_->findWindow("温馨提示", kBound);
    ASSERT_TRUE(alert) << "no exit alert on the screen\n" << game->tail();
    EXPECT_EQ(game->count("device: alert \"温馨提示\": 您是否确定退出应用？"), 1) << game->tail();
    // Its window is mapped before it has drawn itself.
    Frame seen;
    const Box behind = relative(alert->box, game->place().box);
    EXPECT_TRUE(waitFor(
        [&] {
            seen = x_->grab(alert->box);
            return differingShare(seen, {0, 0, seen.width, seen.height}, reference("map"), behind) > 0.5;
        },
        kBound))
        << "the alert's window does not show over the map";
    seen.save(dir_ + "shots/alert.png");
    x_->focus(alert->id);
    x_->key("Escape");
    EXPECT_TRUE(waitFor([&] { return !x_->windowExists(alert->id); }, kBound));
    ASSERT_TRUE(shows(*game, "map_again"));
    EXPECT_TRUE(game->process().running());
    EXPECT_EQ(game->count("统计登出"), 0);

    // "YES" signs the agent out and ends the game.
    game->key("Escape");
    alert = x_->findWindow("温馨提示", kBound);
    ASSERT_TRUE(alert) << "no exit alert the second time\n" << game->tail();
    x_->focus(alert->id);
    x_->key("Return");
    EXPECT_EQ(game->process().waitExit(kBound), 0) << game->tail();
    EXPECT_EQ(game->count("统计登出"), 1) << game->tail();
}

INSTANTIATE_TEST_SUITE_P(Renderers, Journey, ::testing::Values("opengl", "software"));

}  // namespace
}  // namespace window_test
