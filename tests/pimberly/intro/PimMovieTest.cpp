// The intro video scene on the phones: the two clips in turn, host mode, the paused rule, the
// background pause, the iOS skip touch and the clip paths.
#include "pimberly/scenes/PimMovie.h"

#include <gtest/gtest.h>

#include "../../engine/video/DamagedClips.h"
#include "../PimFixture.h"
#include "core/base/BaseScene.h"
#include "core/effect/ButtonEffect.h"
#include "core/global/CoreGlobal.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"

namespace {

using pim::PimMovie;

class PimMovieTest : public PimFixture {
protected:
    void SetUp() override {
        PimFixture::SetUp();
        core::G().ButtonEffect = core::makeService<core::ButtonEffect>();
        makePlayer();
    }
    // The platform has to be set before the scene starts, since it decides the clip paths and the
    // touch view. The Director owns the scene, so the returned pointer is good only until another
    // scene takes over.
    PimMovie* start(const char* platform) {
        engine::Device::instance().setPlatformName(platform);
        auto scene = std::make_unique<PimMovie>();
        PimMovie* raw = scene.get();
        engine::Director::instance().runWithScene(std::move(scene));
        return raw;
    }
    [[nodiscard]] static std::string running() {
        return engine::Director::instance().getRunningScene()->getName();
    }
    static void send(const char* name) { core::G().message->sendMessage(core::MessageManager::msg(name)); }
    // Began and ended come with no tick between them, so calling this twice puts both touches in
    // the same frame.
    void touch() {
        touches.touchBegan(engine::Director::instance().getRunningScene(), {500, 300});
        touches.touchEnded({500, 300});
    }
    engine::TouchDispatcher touches;
};

// One video view serves both clips: the pointer taken here stays in use, and its file name changes
// when the logo ends.
TEST_F(PimMovieTest, LogoThenStartClipThenTitle) {
    PimMovie* movie = start("android");
    EXPECT_EQ(running(), "PimMovie");
    engine::VideoView* video = movie->getVideoPlayer();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->getFileName(), "res/music/logoani.mp4");
    EXPECT_EQ(video->getLocalZOrder(), PimMovie::kVideoZOrder);
    EXPECT_EQ(video->getContentSize(), engine::Size(1024, 768));
    EXPECT_FALSE(movie->isOnMoveie2());
    // On Android there is no touch view, so the skip by touch does not exist there.
    EXPECT_EQ(movie->getTouchView(), nullptr);
    EXPECT_TRUE(audioCalls().empty() || audio().currentMusic().empty());

    seconds(3);  // the logo clip is 2.5 s
    EXPECT_TRUE(movie->isOnMoveie2());
    EXPECT_EQ(video->getFileName(), "res/music/startmovie.mp4");
    EXPECT_TRUE(video->isPlaying());
    seconds(5);
    EXPECT_EQ(running(), "MainScenes");
    EXPECT_TRUE(logged("eventType = 3"));
}

TEST_F(PimMovieTest, HostModePlaysOnlyTheStartClipFromItsFullPath) {
    // Set before the scene starts, because host mode leaves out the logo and begins with the start
    // clip at once.
    core::G().IS_QUILLORY_PLAT = true;
    PimMovie* movie = start("android");
    EXPECT_TRUE(movie->isOnMoveie2());
    EXPECT_EQ(movie->getVideoPlayer()->getFileName(),
              engine::FileUtils::instance().fullPathForFilename("music/startmovie.mp4"));
    ticks(2);
    movie->getVideoPlayer()->pause();  // the viewer's own pause ends the start clip
    ticks(2);
    EXPECT_EQ(running(), "MainScenes");
}

// The same pause that ends the start clip in host mode is undone here: during the logo the clip
// plays on, and the scene stays on its first clip.
TEST_F(PimMovieTest, APauseDuringTheLogoPlaysOnAtOnce) {
    PimMovie* movie = start("android");
    ticks(2);
    movie->getVideoPlayer()->pause();
    ticks(2);
    EXPECT_TRUE(movie->getVideoPlayer()->isPlaying());
    EXPECT_FALSE(movie->isOnMoveie2());
    EXPECT_EQ(running(), "PimMovie");
}

// Going to the background also pauses the video, and a pause during the start clip normally leads
// to the title. The scene has to tell the two apart, or leaving the app would skip the clip.
TEST_F(PimMovieTest, GoingToTheBackgroundNeitherSkipsNorEndsAClip) {
    PimMovie* movie = start("android");
    seconds(3);
    ASSERT_TRUE(movie->isOnMoveie2());
    send(core::CoreMesgType::onEnterBackground);
    EXPECT_TRUE(logged("切换到后台"));
    // Far longer than the clip needs, so a clip still running, or a pause taken for the viewer's,
    // would have reached the title by now.
    seconds(10);
    EXPECT_EQ(running(), "PimMovie");
    EXPECT_FALSE(movie->getVideoPlayer()->isPlaying());
    // Hiding the view first shows that the return to the foreground makes it visible again as well
    // as playing.
    movie->getVideoPlayer()->setVisible(false);
    send(core::CoreMesgType::onEnterForeground);
    EXPECT_TRUE(logged("切换到钱台"));
    EXPECT_TRUE(movie->getVideoPlayer()->isVisible());
    EXPECT_TRUE(movie->getVideoPlayer()->isPlaying());
    seconds(5);
    EXPECT_EQ(running(), "MainScenes");
}

TEST_F(PimMovieTest, OnIosATouchSkipsOnlyTheStartClip) {
    PimMovie* movie = start("ios");
    ASSERT_NE(movie->getTouchView(), nullptr);
    EXPECT_EQ(movie->getVideoPlayer()->getFileName(),
              engine::FileUtils::instance().fullPathForFilename("music/logoani.mp4"));
    ticks(2);
    // A touch during the logo reaches the handler and is logged but skips nothing; the same touch
    // moves on once the second clip plays.
    touch();
    ticks(2);
    EXPECT_TRUE(logged("点击－－－onTouch"));
    EXPECT_EQ(running(), "PimMovie");
    seconds(3);
    ASSERT_TRUE(movie->isOnMoveie2());
    touch();
    touch();  // a second touch in the same frame makes no second title
    ticks(1);
    EXPECT_EQ(running(), "MainScenes");
}

TEST_F(PimMovieTest, LeavingDropsTheListenersAndTheView) {
    PimMovie* movie = start("android");
    ticks(1);
    EXPECT_EQ(core::G().message->listenerCount(core::CoreMesgType::onEnterBackground), 1u);
    // The new scene takes over at the next tick, so the count is read after it. A listener left
    // behind would answer background messages for a scene that is gone.
    engine::Director::instance().replaceScene(std::make_unique<core::BaseScene>());
    ticks(1);
    EXPECT_EQ(core::G().message->listenerCount(core::CoreMesgType::onEnterBackground), 0u);
    (void)movie;
}

TEST_F(PimMovieTest, TheBackKeyAsksNothingDuringTheClipsButDoesOnTheTitle) {
    start("android");
    ticks(1);
    engine::KeyDispatcher::instance().keyReleased("back");
    EXPECT_TRUE(engine::Device::instance().shownAlerts().empty());
    // Eight seconds cover the logo's 2.5 and the start clip, so the second key press meets the
    // title.
    seconds(8);
    ASSERT_EQ(running(), "MainScenes");
    engine::KeyDispatcher::instance().keyReleased("back");
    EXPECT_EQ(engine::Device::instance().shownAlerts().size(), 1u);
}

// Android outside host mode is the one case that keeps the short "res/" name; the others get the
// full path. The function is static, so the table needs no running scene.
TEST_F(PimMovieTest, ClipPathsByPlatformAndMode) {
    struct Case {
        const char* platform;
        bool host;
        bool resolved;
    };
    const Case cases[] = {
        {"android", false, false}, {"android", true, true}, {"ios", false, true}, {"ios", true, true}};
    for (const auto& c : cases) {
        engine::Device::instance().setPlatformName(c.platform);
        core::G().IS_QUILLORY_PLAT = c.host;
        const std::string expected =
            c.resolved ? engine::FileUtils::instance().fullPathForFilename("music/logoani.mp4")
                       : std::string("res/music/logoani.mp4");
        EXPECT_EQ(PimMovie::getMP4FileName("music/logoani.mp4"), expected) << c.platform << " " << c.host;
    }
}

// Damaged clips (both of them) on the phone: each logs, counts as completed, and the title follows.
TEST_F(PimMovieTest, DamagedClipsGoOnToTheTitle) {
    const auto clips = engine::test::damagedClips(PIM_RES_DIR "/music/logoani.mp4");
    // With no clips the loop below would run zero times and the test would pass without checking
    // anything.
    ASSERT_FALSE(clips.empty()) << "the generated logo clip is missing";
    engine::test::TempDir root;
    // The phone names its clips under the default root; the title's pictures keep their path.
    engine::FileUtils::instance().setDefaultRoot(root.path());
    for (const auto& clip : clips) {
        engine::test::writeFile(root / "res/music/logoani.mp4", clip.bytes);
        engine::test::writeFile(root / "res/music/startmovie.mp4", clip.bytes);
        // The log is emptied for each clip, or lines from an earlier one would satisfy the checks.
        lines.clear();
        // Android without host mode is needed here: its "res/" names are looked up under the
        // temporary root, where the damaged files lie.
        start("android");
        ticks(1);
        ASSERT_EQ(running(), "PimMovie") << clip.label;
        seconds(6);
        EXPECT_EQ(running(), "MainScenes") << clip.label;
        EXPECT_TRUE(logged("eventType = 3")) << clip.label;
        // Reaching the title is not enough, as a good clip gets there too: a line starting with
        // "video " shows that the damage was reported.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.starts_with("video ");
        })) << clip.label;
    }
}

}  // namespace
