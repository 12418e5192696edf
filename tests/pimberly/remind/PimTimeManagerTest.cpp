// The play-time reminder on virtual time: when it opens for each interval, what closing it does,
// changes of interval while counting, the background pause, host mode and the dialog itself.
#include "pimberly/manager/PimTimeManager.h"

#include <gtest/gtest.h>

#include "../PimFixture.h"
#include "core/base/BaseScene.h"
#include "core/effect/ButtonEffect.h"
#include "core/global/CoreGlobal.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/data/sys/PimTemp.h"
#include "pimberly/view/remind/RemindDialog.h"

namespace {

using pim::PimTimeManager;
using pim::RemindDialog;

// Gives the reminder a running scene to open on, a player record that holds the interval, and a
// PimTemp with the counter and its flags. Time passes in two ways: seconds() drives the manager's
// real timer, while ticksToReminder calls tick() directly and so covers long intervals without
// running frames. The manager lives as long as the pointer each test holds.
class PimTimeManagerTest : public PimFixture {
protected:
    void SetUp() override {
        PimFixture::SetUp();
        core::G().ButtonEffect = core::makeService<core::ButtonEffect>();
        engine::Director::instance().runWithScene(std::make_unique<core::BaseScene>());
        makePlayer();
        pim::P().PimTemp = std::make_unique<pim::PimTemp>();
    }
    // Dereferenced without a check, so it is valid only once SetUp has created the PimTemp.
    [[nodiscard]] static pim::PimTemp& temp() { return *pim::P().PimTemp; }
    // The reminder on the running scene, if one is open.
    [[nodiscard]] static RemindDialog* reminder() {
        // Only direct children of the running scene are searched, so a dialog that belonged to a
        // replaced scene is not found.
        for (auto* n : engine::Director::instance().getRunningScene()->getChildren())
            if (auto* r = dynamic_cast<RemindDialog*>(n))
                return r;
        return nullptr;
    }
    // Ticks of the manager, one second each, stopping at the first reminder; its tick or 0.
    static int ticksToReminder(PimTimeManager& m, int limit) {
        // Counts from 1, which leaves 0 free to mean that no reminder came within the limit. The
        // reminder opens inside tick(), so it can be looked for right after the call.
        for (int i = 1; i <= limit; ++i) {
            m.tick();
            if (reminder())
                return i;
        }
        return 0;
    }
    static void send(const char* name) { core::G().message->sendMessage(core::MessageManager::msg(name)); }
};

TEST_F(PimTimeManagerTest, DefaultReminderAtTheSixHundredthSecondOfRealTimer) {
    auto manager = PimTimeManager::init();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(logged("time Manager. init "));
    // The half second keeps the checks off the boundary: 599 ticks have run now, and the 600th
    // falls inside the next second.
    seconds(599.5f);
    EXPECT_EQ(reminder(), nullptr);
    EXPECT_EQ(temp().times, 599);
    seconds(1);
    ASSERT_NE(reminder(), nullptr);
    // The two flags swap while the dialog is open, and the count is already back at 0 on opening,
    // not on closing.
    EXPECT_FALSE(temp().allRamind);
    EXPECT_TRUE(temp().isTimePause);
    EXPECT_EQ(temp().times, 0);
    EXPECT_EQ(reminder()->getLocalZOrder(), 9999);
    EXPECT_EQ(reminder()->getText()->getString(), "已经游戏10分钟了,注意休息哦!");
}

TEST_F(PimTimeManagerTest, EachIntervalOpensAtItsMinutes) {
    auto manager = PimTimeManager::init();
    const int expected[] = {600, 1200, 1800};
    for (int sleepTime = 1; sleepTime <= 3; ++sleepTime) {
        // The manager reads the interval from the player as it counts, so one manager serves all
        // three rounds.
        pim::P().PimPlayer->SleepTime = sleepTime;
        EXPECT_EQ(ticksToReminder(*manager, 4000), expected[sleepTime - 1]) << sleepTime;
        ASSERT_NE(reminder(), nullptr);
        // Looks only for the number and its unit, such as "20分钟" for 1200 seconds.
        EXPECT_NE(
            reminder()->getText()->getString().find(std::to_string(expected[sleepTime - 1] / 60) + "分钟"),
            std::string::npos);
        reminder()->close();
        // Lets the closed dialog leave the scene, so that the next round cannot stop at the old
        // one.
        ticks(1);
    }
}

TEST_F(PimTimeManagerTest, NothingCountsWhileOpenAndAWholeIntervalAfterClosing) {
    auto manager = PimTimeManager::init();
    ASSERT_EQ(ticksToReminder(*manager, 700), 600);
    // More ticks than a whole interval: if they counted, times would not be 0.
    for (int i = 0; i < 900; ++i)
        manager->tick();
    EXPECT_EQ(temp().times, 0);
    reminder()->close();
    // close() itself sets the flags back, before any tick has run.
    EXPECT_TRUE(temp().allRamind);
    EXPECT_FALSE(temp().isTimePause);
    ticks(1);
    EXPECT_EQ(reminder(), nullptr);
    // A full 600 again, so nothing of the 900 ticks was carried over.
    EXPECT_EQ(ticksToReminder(*manager, 700), 600);
}

TEST_F(PimTimeManagerTest, IntervalChangesWhileCounting) {
    auto manager = PimTimeManager::init();
    auto& p = *pim::P().PimPlayer;
    // 10 to 30 after 5 minutes: the reminder comes at 30 counted minutes.
    for (int i = 0; i < 300; ++i)
        manager->tick();
    // 300 seconds are counted already, so 1500 more make the 1800 of the new interval.
    p.SleepTime = 3;
    EXPECT_EQ(ticksToReminder(*manager, 2000), 1500);
    reminder()->close();
    ticks(1);
    // 30 to 10 after 15 minutes: none in this run.
    for (int i = 0; i < 900; ++i)
        manager->tick();
    // The count is at 900, already past the new 600. The reminder opens when the count meets the
    // interval, not when it is beyond it, so the count just runs on.
    p.SleepTime = 1;
    EXPECT_EQ(ticksToReminder(*manager, 3600), 0);
    EXPECT_EQ(temp().times, 900 + 3600);
}

TEST_F(PimTimeManagerTest, BackgroundTimeIsNotCounted) {
    auto manager = PimTimeManager::init();
    seconds(10.5f);
    EXPECT_EQ(temp().times, 10);
    send(core::CoreMesgType::onEnterBackground);
    EXPECT_TRUE(logged("切换到后台"));
    // A minute in the background adds nothing, and the 10 seconds counted before it are kept.
    seconds(60);
    EXPECT_EQ(temp().times, 10);
    send(core::CoreMesgType::onEnterForeground);
    EXPECT_TRUE(logged("切换到钱台"));
    // Counting goes on from 10 instead of starting again.
    seconds(5);
    EXPECT_EQ(temp().times, 15);
}

TEST_F(PimTimeManagerTest, NoReminderInHostMode) {
    // Has to be set before init(), which then returns no manager; with no manager there is no
    // timer to count.
    core::G().IS_QUILLORY_PLAT = true;
    EXPECT_EQ(PimTimeManager::init(), nullptr);
    seconds(700);
    EXPECT_EQ(reminder(), nullptr);
    EXPECT_EQ(temp().times, 0);
}

TEST_F(PimTimeManagerTest, TheModuleHoldsTheManagerAndItsTimerStopsWithIt) {
    auto& modules = core::G().modules;
    // Registering creates nothing yet: current() stays null until require() loads the module.
    PimTimeManager::registerModule(modules);
    EXPECT_EQ(PimTimeManager::current(), nullptr);
    ASSERT_NE(modules.require(PimTimeManager::kModule), nullptr);
    PimTimeManager* m = PimTimeManager::current();
    ASSERT_NE(m, nullptr);
    auto& scheduler = engine::Director::instance().getScheduler();
    // The handle is copied now because unloading destroys the manager, and m must not be used
    // after that.
    const auto timer = m->timer();
    EXPECT_TRUE(scheduler.isScheduled(timer));
    modules.unload(PimTimeManager::kModule);
    // Two seconds would bring two ticks if the timer had outlived its manager.
    seconds(2);
    EXPECT_FALSE(scheduler.isScheduled(timer));
    EXPECT_EQ(temp().times, 0);
}

// A reminder that goes with its scene must not stop the reminders for the rest of the run.
TEST_F(PimTimeManagerTest, ADialogGoneWithItsSceneStartsTheCountAgain) {
    auto manager = PimTimeManager::init();
    ASSERT_EQ(ticksToReminder(*manager, 700), 600);
    // The dialog goes without a call to close(), yet the flags must end as they do after closing.
    engine::Director::instance().replaceScene(std::make_unique<core::BaseScene>());
    ticks(1);
    EXPECT_TRUE(temp().allRamind);
    EXPECT_FALSE(temp().isTimePause);
    EXPECT_EQ(ticksToReminder(*manager, 700), 600);
}

TEST_F(PimTimeManagerTest, LinksOpenThePageAndKeepTheDialog) {
    // Host and port go into both links, so they are set before the buttons are tapped.
    core::G().HTTP_SERVER_PATH = "game.example";
    core::G().HTTP_SERVER_PORT = 8080;
    auto* dialog = core::G().GFuncs->showWin(std::make_unique<RemindDialog>(20));
    engine::TouchDispatcher touches;
    // Converts the node's own centre to world coordinates, so it works however deep the node sits
    // in the dialog. Beginning and ending at one point makes it a tap.
    auto tapCentre = [&](engine::Node* n) {
        const auto p =
            n->convertToWorldSpace({n->getContentSize().width / 2, n->getContentSize().height / 2});
        touches.touchBegan(engine::Director::instance().getRunningScene(), p);
        touches.touchEnded(p);
    };
    // Button 1 is tapped before button 0, so the first opened link carries gameid=1 and a mix-up
    // of the two would show.
    tapCentre(dialog->getGameButton(1));
    tapCentre(dialog->getGameButton(0));
    tapCentre(dialog->getFrame());  // the frame itself does nothing
    touches.touchBegan(engine::Director::instance().getRunningScene(), {5, 5});
    touches.touchEnded({5, 5});  // nor does the dimming outside it
    ticks(1);
    const auto& urls = engine::Device::instance().openedURLs();
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0], "http://game.example:8080/quillory/Jump?gameid=1&platform_key=0&os_type=ios");
    EXPECT_EQ(urls[1], "http://game.example:8080/quillory/Jump?gameid=0&platform_key=0&os_type=ios");
    EXPECT_EQ(reminder(), dialog);
    // Comes last, since dialog must not be used once the closed window has left the scene.
    tapCentre(dialog->getCloseButton());
    ticks(1);
    EXPECT_EQ(reminder(), nullptr);
}

TEST(RemindDialogText, MinutesGoIntoTheText) {
    EXPECT_EQ(RemindDialog::reminderText(30), "已经游戏30分钟了,注意休息哦!");
    // Intervals 1 to 3 give ten minutes each, so 2 is 20. Values outside that range, here 0 and 4,
    // fall back to 10.
    EXPECT_EQ(PimTimeManager::minutesOf(2), 20);
    EXPECT_EQ(PimTimeManager::minutesOf(0), 10);
    EXPECT_EQ(PimTimeManager::minutesOf(4), 10);
}

}  // namespace
