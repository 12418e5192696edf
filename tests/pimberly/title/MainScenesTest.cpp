// The title screen: its timeline, the once-a-day overlay, the overlay's links and the other-apps
// page's address by caller.
#include "pimberly/scenes/MainScenes.h"

#include <gtest/gtest.h>

#include "../PimFixture.h"
#include "core/effect/ButtonEffect.h"
#include "engine/anim/Armature.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/fake/FakeChannelSdk.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/manager/OtherAppsPage.h"
#include "pimberly/scenes/GuangGaoLayer.h"
#include "pimberly/view/remind/RemindDialog.h"
#include "pimberly/view/set/Set.h"

namespace {

using pim::MainScenes;

// The fixed "now" of these tests. Its hour, 9, is how a later test recognises that the stored date
// was not overwritten.
constexpr engine::LocalDate kToday{2026, 5, 12, 9, 30, 0, 3, 132, false};

// Gives each test a player, a fixed date and a server address, so that the overlay's daily rule
// and the link texts can be foretold.
class MainScenesTest : public PimFixture {
protected:
    void SetUp() override {
        PimFixture::SetUp();
        core::G().ButtonEffect = core::makeService<core::ButtonEffect>();
        core::G().HTTP_SERVER_PATH = "game.example";
        core::G().HTTP_SERVER_PORT = 8080;
        engine::Device::instance().setFixedDate(kToday);
        makePlayer();
    }
    // The Director owns the scene; the raw pointer is valid only until another scene takes its
    // place.
    MainScenes* start() {
        auto scene = std::make_unique<MainScenes>();
        MainScenes* raw = scene.get();
        engine::Director::instance().runWithScene(std::move(scene));
        return raw;
    }
    // Presses and releases at one point in whichever scene is running, without letting time pass.
    // A scene change caused by the tap shows after the next ticks.
    void tap(engine::Vec2 p) {
        touches.touchBegan(engine::Director::instance().getRunningScene(), p);
        touches.touchEnded(p);
    }
    // The device's list grows with each opened link and is not cleared between steps, so tests
    // read it by position or from its end.
    [[nodiscard]] static std::vector<std::string> urls() { return engine::Device::instance().openedURLs(); }

    engine::TouchDispatcher touches;
};

// The waits add up to the times noted beside them, so changing one shifts the steps after it. The
// day's overlay opens on the first tick as well, and the timeline runs on behind it.
TEST_F(MainScenesTest, TimelineStepsStartAtTheirTimes) {
    MainScenes* title = start();
    // The layout is 1024 by 768, with its centre at (512, 384).
    const float W = 1024, cx = 512, cy = 384;
    ASSERT_EQ(title->getName(), "MainScenes");

    seconds(0.1f);  // all four stand, only the first runs
    for (int i = 1; i <= 4; ++i)
        ASSERT_NE(title->getRunner(i), nullptr);
    // The runners wait off the left edge, 100 further out for each: -100, -200, -300, -400. A
    // runner still at its starting x has not begun to move.
    EXPECT_GT(title->getRunner(1)->getPositionX(), -100);
    EXPECT_FLOAT_EQ(title->getRunner(2)->getPositionX(), -200);
    EXPECT_FLOAT_EQ(title->getRunner(4)->getPositionY(), cy - 330);

    seconds(0.15f);  // 0.25: the second runs, the third waits
    EXPECT_GT(title->getRunner(2)->getPositionX(), -200);
    EXPECT_FLOAT_EQ(title->getRunner(3)->getPositionX(), -300);
    // The wheel is created by its own step and does not wait hidden, so getWheel gives null until
    // then.
    seconds(1.0f);  // 1.25: no wheel yet
    EXPECT_EQ(title->getWheel(), nullptr);
    seconds(0.2f);  // 1.45: the wheel rolls in
    ASSERT_NE(title->getWheel(), nullptr);
    EXPECT_LT(title->getWheel()->getPositionX(), cx);
    seconds(0.75f);  // 2.20: in the middle, not grown yet
    EXPECT_FLOAT_EQ(title->getWheel()->getPositionX(), cx);
    EXPECT_FLOAT_EQ(title->getWheelShadow()->getPosition().y, cy - 270);
    EXPECT_FLOAT_EQ(title->getWheel()->getScale(), 1);
    seconds(0.65f);  // 2.85: grown to 1.2
    EXPECT_NEAR(title->getWheel()->getScale(), 1.2f, 0.01f);
    seconds(0.55f);  // 3.40: nearly back to 1, no title armature
    EXPECT_EQ(title->getTong(), nullptr);
    seconds(0.1f);  // 3.50: the title armature is there
    ASSERT_NE(title->getTong(), nullptr);
    // Set only once the wheel is back to scale 1; 384 + 50 puts it at y = 434.
    EXPECT_EQ(title->getTong()->getPosition(), engine::Vec2(cx, cy + 50));
    EXPECT_FLOAT_EQ(title->getWheel()->getScale(), 1);
    seconds(0.5f);  // 4.00: upright and still
    EXPECT_FLOAT_EQ(title->getWheel()->getRotation(), 0);
    EXPECT_EQ(title->getLetter(1), nullptr);
    seconds(0.5f);  // 4.50: the letters fly
    ASSERT_NE(title->getLetter(1), nullptr);
    seconds(0.5f);  // 5.00: landed
    // 1024 - 150 = 874 and 0.4 * 768 = 307.2. Exact equality is asked for, so the flight has to
    // end on its target and not merely near it.
    EXPECT_EQ(title->getLetter(1)->getPosition(), engine::Vec2(W - 150, 0.4f * 768));
    EXPECT_EQ(title->getLetter(2)->getPosition(), engine::Vec2(W - 200, 768 - 200));
    EXPECT_EQ(title->getLetter(3)->getPosition(), engine::Vec2(200, 0.4f * 768));
    seconds(3);  // the runners end to the right of the screen
    // -100 + 1024 + 700 = 1624 for the first and -400 + 1024 + 600 = 1224 for the fourth, both
    // beyond the right edge at 1024.
    EXPECT_FLOAT_EQ(title->getRunner(1)->getPositionX(), -100 + W + 700);
    EXPECT_FLOAT_EQ(title->getRunner(4)->getPositionX(), -400 + W + 600);
    EXPECT_FLOAT_EQ(title->getWheel()->getRotation(), 0);
}

// Calls the movement handler directly with its three event codes. Only 1, complete, jumps to the
// loop frame; 0 and 2 must leave the animation where it is.
TEST_F(MainScenesTest, TitleArmatureLoopsFromFrame40OnCompleteOnly) {
    MainScenes* title = start();
    seconds(3.5f);
    engine::Armature* tong = title->getTong();
    ASSERT_NE(tong, nullptr);
    // No time passes between the calls below, so a changed frame index could come from the handler
    // alone.
    const int before = tong->getAnimation()->getCurrentFrameIndex();
    title->_onMovementEventCallFun(tong, 0, "Animation1");
    title->_onMovementEventCallFun(tong, 2, "Animation1");
    EXPECT_EQ(tong->getAnimation()->getCurrentFrameIndex(), before);
    title->_onMovementEventCallFun(tong, 1, "Animation1");
    EXPECT_EQ(tong->getAnimation()->getCurrentFrameIndex(), MainScenes::kTongLoopFrame);
}

TEST_F(MainScenesTest, LeavingEarlyRemovesEveryFileAndRunsNoLaterStep) {
    MainScenes* title = start();
    seconds(1.0f);
    auto& files = engine::ArmatureDataManager::instance();
    // Checked before leaving, because the later check that the files are gone would prove nothing
    // had they never been registered.
    EXPECT_TRUE(files.isRegistered("ani/zimua.ExportJson"));
    engine::Director::instance().replaceScene(std::make_unique<core::BaseScene>());
    // The letters land at 5 s on the timeline, so this wait passes the time of the remaining
    // steps. One still scheduled would run on a scene that no longer exists.
    seconds(5);
    for (const char* f : MainScenes::kAnimationFiles)
        EXPECT_FALSE(files.isRegistered(f)) << f;
    // The loop covers the listed files; the count also catches a file registered under a name
    // missing from that list.
    EXPECT_EQ(files.fileCount(), 0u);
    (void)title;
}

TEST_F(MainScenesTest, NewDayRule) {
    struct Case {
        engine::Json oldDay;
        bool due;
    };
    // Year, month and day decide and the hour does not: the same day with hour 23 is not due. A
    // stored date that is empty, null, lacks a part or holds the day as text counts as a new day,
    // so a damaged entry shows the overlay and never hides it for good.
    const Case cases[] = {
        {engine::Json::object(), true},
        {engine::Json(), true},
        {{{"year", 2026}, {"month", 5}, {"day", 12}, {"hour", 23}}, false},
        {{{"year", 2026}, {"month", 4}, {"day", 12}}, true},
        {{{"year", 2025}, {"month", 5}, {"day", 12}}, true},
        {{{"year", 2026}, {"month", 5}, {"day", 11}}, true},
        {{{"month", 5}, {"day", 12}}, true},
        {{{"year", 2026}, {"month", 5}, {"day", "12"}}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainScenes::isNewDay(c.oldDay, kToday), c.due) << c.oldDay.dump();
}

TEST_F(MainScenesTest, OverlayOpensByItselfOncePerDay) {
    MainScenes* title = start();
    ticks(1);
    ASSERT_NE(title->getGuangGaolayer(), nullptr);
    // The whole date is stored, with its hour, when the overlay opens by itself, and this costs
    // exactly one save.
    EXPECT_EQ(pim::P().PimPlayer->OldDay(), kToday.toJson());
    const int savesAfterFirst = saves;
    EXPECT_EQ(savesAfterFirst, 1);

    // The same day, later: no overlay, nothing saved.
    engine::LocalDate evening = kToday;
    evening.hour = 20;
    engine::Device::instance().setFixedDate(evening);
    // The pointer is taken before ownership goes to the Director, so the test can still look at
    // the scene afterwards.
    title = new MainScenes();
    engine::Director::instance().replaceScene(std::unique_ptr<MainScenes>(title));
    ticks(1);
    EXPECT_EQ(title->getGuangGaolayer(), nullptr);
    EXPECT_EQ(saves, savesAfterFirst);

    // The advert button forces it and leaves the stored date alone.
    title->offGuangGao(true);
    EXPECT_NE(title->getGuangGaolayer(), nullptr);
    // The forced overlay came at hour 20. A stored hour of 9 proves that the morning's entry was
    // left as it was.
    EXPECT_EQ(pim::P().PimPlayer->OldDay()["hour"], 9);
    EXPECT_EQ(saves, savesAfterFirst);

    // The next day it shows by itself again.
    engine::LocalDate tomorrow{2026, 5, 13, 8, 0, 0, 4, 133, false};
    // The day changes from 12 to 13 while the player stays the same, so the stored date from the
    // first title is what the rule compares with.
    engine::Device::instance().setFixedDate(tomorrow);
    title = new MainScenes();
    engine::Director::instance().replaceScene(std::unique_ptr<MainScenes>(title));
    ticks(1);
    EXPECT_NE(title->getGuangGaolayer(), nullptr);
    EXPECT_EQ(pim::P().PimPlayer->OldDay()["day"], 13);
}

TEST_F(MainScenesTest, OverlayBlocksTheWheelAndKeepsOpenOnLinks) {
    MainScenes* title = start();
    // At 2.5 s the wheel stands in the middle, beneath the open overlay.
    seconds(2.5f);
    pim::GuangGaoLayer* overlay = title->getGuangGaolayer();
    ASSERT_NE(overlay, nullptr);

    tap(title->getWheel()->getPosition());
    ticks(2);
    // Had the overlay let the tap through, the wheel would have replaced the title within these
    // ticks.
    EXPECT_EQ(engine::Director::instance().getRunningScene(), title);

    for (int id : pim::GuangGaoLayer::kGameIds) {
        engine::Button* b = overlay->getGameButton(id);
        ASSERT_NE(b, nullptr);
        // The middle of the button in its own coordinates, turned into a screen point.
        tap(b->convertToWorldSpace({b->getContentSize().width / 2, b->getContentSize().height / 2}));
    }
    ASSERT_EQ(urls().size(), 4u);
    // Outside Android and without a channel SDK the key is "0". The four links follow the order of
    // kGameIds: 0, 1, 4, 3.
    EXPECT_EQ(urls()[0], "http://game.example:8080/quillory/Jump?gameid=0&platform_key=0&os_type=linux");
    // The trailing & belongs to the search; without it "gameid=1" would also match an id such as
    // 10.
    EXPECT_NE(urls()[1].find("gameid=1&"), std::string::npos);
    EXPECT_NE(urls()[2].find("gameid=4&"), std::string::npos);
    EXPECT_NE(urls()[3].find("gameid=3&"), std::string::npos);
    EXPECT_EQ(title->getGuangGaolayer(), overlay);
    EXPECT_TRUE(logged("打开连接:http://game.example:8080/quillory/Jump?gameid=3"));

    engine::Button* close = overlay->getCloseButton();
    tap(close->convertToWorldSpace({32, 32}));
    // The overlay is gone at once, without a tick in between, so the wheel can take the very next
    // tap.
    EXPECT_EQ(title->getGuangGaolayer(), nullptr);
    tap(title->getWheel()->getPosition());
    ticks(2);
    EXPECT_EQ(engine::Director::instance().getRunningScene()->getName(), "BaseScene");
}

// The design height is 768 and the width follows the window: the picture's own button stays on it.
TEST_F(MainScenesTest, OverlayButtonStaysOnItsPictureAtEveryWidth) {
    for (int width : {1024, 1280, 1366, 1920}) {
        // The renderer sets the screen size, so it has to be replaced before the overlay is built
        // and laid out.
        engine::Renderer::install(engine::Renderer::createOffscreen(width, 768));
        pim::GuangGaoLayer overlay([](int) {}, [] {});
        const engine::Sprite* picture = overlay.getPicture();
        const engine::Button* button = overlay.getGameButton(0);
        const engine::Size p = picture->getContentSize(), b = button->getContentSize();
        // A button without a size would lie inside the picture trivially and make the bounds below
        // worthless.
        ASSERT_GT(b.width, 0);
        // Picture and button are compared by their lower left and upper right corners in screen
        // coordinates, since each has its own local space.
        const engine::Vec2 low = picture->convertToWorldSpace({0, 0});
        const engine::Vec2 high = picture->convertToWorldSpace({p.width, p.height});
        const engine::Vec2 left = button->convertToWorldSpace({0, 0});
        const engine::Vec2 right = button->convertToWorldSpace({b.width, b.height});
        EXPECT_GE(left.x, low.x) << width;
        EXPECT_LE(right.x, high.x) << width;
        EXPECT_GE(left.y, low.y) << width;
        EXPECT_LE(right.y, high.y) << width;
        EXPECT_NEAR((left.x + right.x) / 2, width / 2.0f, 1) << width;  // and centred on the screen
    }
}

TEST_F(MainScenesTest, WheelOpensTheMapWhileStillRollingIn) {
    MainScenes* title = start();
    ticks(1);
    // The overlay already opened by itself on the tick; after this forced call one tap on the
    // close button must still be enough to clear the way.
    title->offGuangGao(true);  // closed below, so the wheel is free
    tap({872, 654});
    EXPECT_EQ(title->getGuangGaolayer(), nullptr);
    seconds(1.45f);
    ASSERT_NE(title->getWheel(), nullptr);
    EXPECT_LT(title->getWheel()->getPositionX(), 512);
    // Uses the wheel's position at this moment, left of the middle, because it is still moving.
    tap(title->getWheel()->getPosition());
    ticks(1);
    EXPECT_NE(engine::Director::instance().getRunningScene(), title);
}

// The page's address by caller: the title's values follow the platform, the settings and the
// reminder always send "0" and "ios".
TEST_F(MainScenesTest, OtherAppsAddressByCaller) {
    // The channel id is set and the plugins loaded before install takes the object over.
    auto sdk = std::make_unique<engine::FakeChannelSdk>();
    sdk->setChannelId("000016");
    sdk->loadAllPlugins();
    engine::ChannelSdk::install(std::move(sdk));
    struct Case {
        const char* platform;
        bool channelSdk;
        const char* title;  // platform_key and os_type of the title's page
    };
    // The channel id reaches the address only with the platform android and the channel SDK
    // switched on; the other pairs send "0". The id is text and keeps its leading zeros.
    const Case cases[] = {
        {"android", true, "platform_key=000016&os_type=android"},
        {"android", false, "platform_key=0&os_type=android"},
        {"ios", true, "platform_key=0&os_type=ios"},
        {"windows", false, "platform_key=0&os_type=windows"},
        {"mac", false, "platform_key=0&os_type=mac"},
    };
    for (const auto& c : cases) {
        engine::Device::instance().setPlatformName(c.platform);
        core::G().IS_CHANNEL_SDK = c.channelSdk;
        // The three callers are built anew in each pass, after the platform and the switch have
        // been set for it.
        MainScenes title;
        title.goOtherGame(1);
        pim::Set set;
        set.goOtherGame(0);
        pim::RemindDialog remind(10);
        remind.gotoOtherGame(1);
        const auto& u = urls();
        ASSERT_GE(u.size(), 3u);
        const std::string base = "http://game.example:8080/quillory/Jump?";
        // Each pass adds three links to a list that keeps the earlier ones, so they are read from
        // the end: title, settings, reminder.
        EXPECT_EQ(u[u.size() - 3], base + "gameid=1&" + c.title) << c.platform;
        EXPECT_EQ(u[u.size() - 2], base + "gameid=0&platform_key=0&os_type=ios") << c.platform;
        EXPECT_EQ(u[u.size() - 1], base + "gameid=1&platform_key=0&os_type=ios") << c.platform;
    }
    // The SDK is shared by the whole process, so it is put back to keep the fake out of later
    // tests.
    engine::ChannelSdk::reset();
}

// Without encoding, an & or = inside a value would start a new parameter. A space becomes %20, not
// +, and é is encoded byte by byte from UTF-8 as C3 and A9.
TEST(OtherAppsPage, QueryValuesArePercentEncoded) {
    EXPECT_EQ(pim::OtherAppsPage::encode("000016"), "000016");
    EXPECT_EQ(pim::OtherAppsPage::encode("a b&os_type=x#/?"), "a%20b%26os_type%3Dx%23%2F%3F");
    EXPECT_EQ(pim::OtherAppsPage::encode("é"), "%C3%A9");
    // Only the value is encoded: k&x=1 becomes k%26x%3D1, while the & and = that separate the
    // parameters stay.
    EXPECT_EQ(pim::OtherAppsPage::url("h", 80, 0, "k&x=1", "ios"),
              "http://h:80/quillory/Jump?gameid=0&platform_key=k%26x%3D1&os_type=ios");
}

}  // namespace
