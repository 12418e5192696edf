// The back key and the exit rule: the channel SDK's own exit in host mode on two channels,
// the native alert everywhere else; "YES" signs out and ends, "NO" changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "StartupFixture.h"
#include "app/MyApp.h"
#include "core/ExitAlert.h"
#include "core/init.h"
#include "core/manager/MessageManager.h"
#include "engine/scene/Scene.h"

namespace {

using Exit = StartupFixture;

// One row of the exit rule: the first five fields are the conditions, the last is the expected
// outcome.
struct ExitCase {
    bool hostMode;
    const char* platform;
    const char* channel;
    bool userPlugin;
    bool offersExit;
    bool sdkExit;  // else the alert
};

// The first two rows meet every condition for the SDK's exit. Each later row changes just one
// condition of the first (channel, offered exit, user plugin, host mode, platform) and must fall
// back to the alert, so a failing row points at the condition that was not checked.
TEST_F(Exit, ExitRuleTable) {
    const std::vector<ExitCase> cases = {
        {true, "android", "000016", true, true, true},   {true, "android", "000005", true, true, true},
        {true, "android", "000017", true, true, false},  {true, "android", "000016", true, false, false},
        {true, "android", "000016", false, true, false}, {false, "android", "000016", true, true, false},
        {true, "windows", "000016", true, true, false},  // no channel SDK on a desktop
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.platform) + " " + row.channel + (row.hostMode ? " host" : ""));
        // The fixture was already set up before the test body, so each row takes it down first and
        // starts afresh; calls and alerts of an earlier row would spoil the counts below.
        TearDown();
        SetUp();
        setPlatform(row.platform);
        sdkFake->setChannelId(row.channel);
        sdkFake->setUserPlugin(
            row.userPlugin, row.offersExit ? std::vector<std::string>{"exit"} : std::vector<std::string>{});
        // Set before init, so that the start-up already runs in the row's mode.
        core::G().IS_QUILLORY_PLAT = row.hostMode;
        core::init(application());
        core::showExitAlert();
        EXPECT_EQ(sdkFake->count("callFunction"), row.sdkExit ? 1 : 0);
        const auto& alerts = engine::Device::instance().shownAlerts();
        // An assertion that stops the test, because the checks below index the first alert.
        ASSERT_EQ(alerts.size(), row.sdkExit ? 0u : 1u);
        if (!row.sdkExit) {
            EXPECT_EQ(alerts[0].title, "温馨提示");
            EXPECT_EQ(alerts[0].message, "您是否确定退出应用？");
            EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"YES", "NO"}));
        }
        // Asking alone must not end the program, whichever way the question is put.
        EXPECT_FALSE(engine::Director::instance().hasEnded());
    }
}

TEST_F(Exit, BackKeyAsksAndOnlyYesEnds) {
    core::init(application());
    app::MyApp myApp;
    myApp.run();  // no game module yet: the empty scene that answers the back key
    auto& director = engine::Director::instance();
    ASSERT_NE(director.getRunningScene(), nullptr);
    EXPECT_EQ(director.getRunningScene()->getName(), "BaseScene");
    auto& device = engine::Device::instance();
    auto& keys = engine::KeyDispatcher::instance();

    keys.keyReleased("back");
    ASSERT_TRUE(device.hasPendingAlert());
    keys.keyReleased("back");  // a second press while it waits opens no second alert
    EXPECT_EQ(device.shownAlerts().size(), 1u);
    // Answers count from 1 in the order of the buttons, so 2 is "NO" and 1, further down, is
    // "YES".
    ASSERT_TRUE(device.answerPendingAlert(2));
    EXPECT_FALSE(director.hasEnded());
    EXPECT_FALSE(logged("统计登出"));
    EXPECT_EQ(director.getRunningScene()->getName(), "BaseScene");

    // This press also shows that "NO" released the question: had it stayed marked as open, no
    // alert would be pending for the next line.
    keys.keyReleased("back");
    ASSERT_TRUE(device.answerPendingAlert(1));
    EXPECT_TRUE(logged("统计登出"));
    EXPECT_TRUE(director.hasEnded());
}

TEST_F(Exit, InAWindowWhoseAlertCannotBeShownTheBackKeyStillAsks) {
    // No display to show a box on: the system alert fails, as on a desktop without one.
    const char* display = std::getenv("DISPLAY");
    // Copied into a string because the pointer from getenv may no longer be valid once the
    // variable is unset.
    const std::string kept = display ? display : "";
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    auto& device = engine::Device::instance();
    // Leaves headless mode so that the device really tries to show the box and fails.
    device.setHeadless(false);
    core::init(application());
    app::MyApp myApp;
    myApp.run();
    auto& keys = engine::KeyDispatcher::instance();
    keys.keyReleased("back");
    EXPECT_TRUE(logged("device: the alert \"温馨提示\" was not shown"));
    EXPECT_FALSE(device.hasPendingAlert());
    // The flag must fall when the alert fails. If it stayed up, the back key would be ignored from
    // then on, as nobody can answer a box that never appeared.
    EXPECT_FALSE(core::G().exitAlertShowing);
    keys.keyReleased("back");
    // The list counts attempts, so both failed alerts are in it.
    EXPECT_EQ(device.shownAlerts().size(), 2u);  // asked again, not locked
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    if (!kept.empty())
        ::setenv("DISPLAY", kept.c_str(), 1);
}

// Runs the "YES" answer with the statistics switch on and off on Android, and with it on under
// iOS. Only the first pair may call the native agent, yet the program ends in all three.
TEST_F(Exit, SignOutReachesTheNativeAgentOnlyWithTheHostSwitchOnAndroid) {
    struct Row {
        const char* platform;
        bool tongji;
        int calls;
    };
    for (const Row& row : {Row{"android", true, 1}, Row{"android", false, 0}, Row{"ios", true, 0}}) {
        SCOPED_TRACE(std::string(row.platform) + (row.tongji ? " tongji" : ""));
        TearDown();
        SetUp();
        setPlatform(row.platform);
        engine::HostApplication::instance().globals().hasTongjiSdk = row.tongji;
        core::init(application());
        core::showExitAlert();
        ASSERT_TRUE(engine::Device::instance().answerPendingAlert(1));
        // The method name is matched as text, so its spelling here has to equal the one the
        // program sends over the bridge.
        EXPECT_EQ(bridgeFake->count("com/quillory/QuilloryAgent", "userSingOut"), row.calls);
        EXPECT_TRUE(engine::Director::instance().hasEnded());
    }
}

TEST_F(Exit, LifecycleBecomesMessages) {
    core::init(application());
    app::MyApp myApp;
    std::vector<std::string> heard;
    // Only the address of this variable is used, as the identity under which the listeners are
    // registered.
    int me = 0;
    for (const char* name : {"onEnterBackground", "onEnterForeground"})
        core::G().message->addMessage(&me, name, "f", [&heard, name](const engine::Json& m) {
            EXPECT_EQ(m.size(), 1u);  // no payload
            heard.push_back(name);
        });
    // The app is not run first: the two messages depend on init alone, with no scene on show.
    myApp.onEnterBackground();
    myApp.onEnterForeground();
    EXPECT_EQ(heard, (std::vector<std::string>{"onEnterBackground", "onEnterForeground"}));
}

}  // namespace
