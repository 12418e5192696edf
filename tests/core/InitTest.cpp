// The core start-up: its banners and order, the platform rules, the error handlers.
#include <gtest/gtest.h>

#include <regex>

#include "StartupFixture.h"
#include "core/ErrorHandler.h"
#include "core/global/CoreGlobal.h"
#include "core/init.h"
#include "core/manager/MessageManager.h"
#include "core/net/QYHttp.h"
#include "engine/store/SavedStateStore.h"

namespace {

using Init = StartupFixture;

// Fixes the first seven lines by position and the later ones only by their relative order, so new
// lines may be added after the UUID line without breaking the test.
TEST_F(Init, BannersAndLinesComeInOrder) {
    core::init(application());
    const std::string rule(59, '=');
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], rule);
    // The title is centred in the width of the rule: 24 blanks, 11 letters and blanks of text, 24
    // blanks make 59.
    EXPECT_EQ(lines[1], std::string(24, ' ') + "INIT CONFIG" + std::string(24, ' '));
    EXPECT_EQ(lines[2], rule);
    EXPECT_EQ(lines[3], rule);
    EXPECT_EQ(lines[4], std::string(14, ' ') + "LOAD QUILLORY_CORE FRAMEWORK");
    EXPECT_EQ(lines[5], rule);
    EXPECT_EQ(lines[6], " # coreUUID                    = " + core::G().coreUUID);
    EXPECT_LT(lineOf("# coreUUID"), lineOf("发送获取服务器时间的指令"));
    EXPECT_FALSE(core::G().coreUUID.empty());
    // The save key and the SDK's secrets are never printed.
    EXPECT_FALSE(logged(core::G().xxteaKey));
    EXPECT_FALSE(logged(core::G().CHANNEL_SDK_SECRET));
    EXPECT_FALSE(logged(core::G().CHANNEL_SDK_PRIVATE_KEY));
}

// Looks at the globals straight after init: each service is there, the connection values are set,
// and one listener waits for HTTP replies before any reply can come.
TEST_F(Init, EveryServiceExistsAndTheStationHearsRepliesFirst) {
    core::init(application());
    auto& g = core::G();
    EXPECT_NE(g.scheduler, nullptr);
    EXPECT_TRUE(g.coreprotocol && g.error_code && g.GlobalClient && g.ButtonEffect && g.GFuncs);
    EXPECT_TRUE(g.gameAgent && g.message && g.sgdownManager && g.musicManager && g.coreStation);
    EXPECT_TRUE(g.sockets && g.https && g.TimerManager && g.ShareManager && g.gameState);
    EXPECT_NE(g.CoreMesgType, nullptr);
    EXPECT_FALSE(g.httpCookie.has_value());
    EXPECT_EQ(g.SOCKET_SERVER_PORT, 50000);
    EXPECT_EQ(g.HTTP_SERVER_PORT, 8080);
    EXPECT_EQ(g.xxteaKey.size(), 12u);
    EXPECT_EQ(g.message->listenerCount(core::CoreMesgType::httpData), 1u);
    // The server clock asked for the time at once: one request, 30088, to the error path.
    ASSERT_EQ(g.https->msglist().size(), 1u);
    EXPECT_EQ(g.https->msglist()[0].data["function_id"], 30088);
    EXPECT_EQ(g.https->msglist()[0].url, "http://" + g.HTTP_SERVER_PATH + ":8080/quillory/User");
    EXPECT_TRUE(g.userData["sysData"].is_object());
}

// Plays the server's answer by sending it as an httpData message, so the reply takes the path
// through the message manager instead of being handed to the clock. The function_id is that of the
// request made during init.
TEST_F(Init, ServerTimeReplyReachesTheClockThroughTheStation) {
    core::init(application());
    auto& g = core::G();
    g.message->sendMessage(core::MessageManager::msg(
        core::CoreMesgType::httpData,
        {{"data", {{"function_id", 30088}, {"result", 0}, {"epoch", 1700000000}}}}));
    EXPECT_TRUE(logged("获取到了服务器时间：[1700000000]"));
    // The reply must also cancel the clock's retry timer; otherwise the clock would ask again
    // although it has its answer.
    EXPECT_TRUE(logged("发现有获取服务器时间定时器,取消它."));
}

TEST_F(Init, ShutdownDropsEveryServiceAndCancelsTheClocksRetryOnTheLiveScheduler) {
    core::init(application());
    auto& g = core::G();
    // Held as a reference of its own because shutdown clears g.scheduler, while the scheduler
    // itself lives on in the director.
    auto& scheduler = engine::Director::instance().getScheduler();
    ASSERT_EQ(g.scheduler, &scheduler);
    const std::size_t timers = scheduler.count();  // the HTTP polling and the clock's retry
    core::shutdown();
    // Exactly one timer fewer: with 2 before, 1 is left. Comparing with the earlier count keeps
    // the check independent of what else is scheduled.
    EXPECT_EQ(scheduler.count(), timers - 1);
    EXPECT_FALSE(g.TimerManager || g.https || g.sockets || g.message || g.gameAgent || g.gameState);
    EXPECT_EQ(g.scheduler, nullptr);
    EXPECT_TRUE(g.userData["sysData"].is_object());  // values stay; only the services go
}

// The program's end needs no line of its own: the start-up arranged the stop. The director goes
// right after the application, as a program's statics do, and nothing of the core is left to reach
// its scheduler afterwards (the sanitizer build sees any such touch).
TEST_F(Init, TheApplicationsShutdownStopsTheCoreWhileTheSchedulerLives) {
    core::init(application());
    auto& g = core::G();
    // No call of core::shutdown here: the checks below pass only if init tied the core's stop to
    // the application's.
    application().shutdown();
    EXPECT_FALSE(g.TimerManager || g.https || g.sockets || g.message || g.gameAgent || g.gameState);
    EXPECT_EQ(g.scheduler, nullptr);
    // The order matters. The globals are reset after the director is gone, so a service still
    // alive at that point would reach for a scheduler that no longer exists.
    engine::Director::reset();
    core::resetGlobals();
}

// One platform and the two flags that init must derive from it; in these rows they are opposites.
struct PlatformCase {
    std::string platform;
    bool isPc;
    bool channelSdk;
};

TEST_F(Init, PlatformTable) {
    const std::vector<PlatformCase> cases = {
        {"windows", true, false}, {"mac", true, false}, {"linux", true, false},
        {"android", false, true}, {"ios", false, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.platform);
        TearDown();
        SetUp();
        // With the push plugin present the call list must end in startPush, so the order of all
        // three SDK steps can be compared at once.
        sdkFake->setPushPlugin(true);
        setPlatform(row.platform);
        core::init(application());
        EXPECT_EQ(core::G().IS_PC, row.isPc);
        EXPECT_EQ(core::G().IS_CHANNEL_SDK, row.channelSdk);
        if (row.channelSdk) {
            EXPECT_EQ(sdkFake->callNames(),
                      (std::vector<std::string>{"init", "loadAllPlugins", "startPush"}));
            // The arguments are compared in order, because keys passed in the wrong places would
            // still have the right number and type.
            const auto& init = sdkFake->calls()[0].args;
            EXPECT_EQ(init, (std::vector<std::string>{
                                core::G().CHANNEL_SDK_APPKEY, core::G().CHANNEL_SDK_SECRET,
                                core::G().CHANNEL_SDK_PRIVATE_KEY, core::G().CHANNEL_SDK_LOGIN_SERVER}));
        } else {
            EXPECT_TRUE(sdkFake->calls().empty());  // never touched on a desktop
        }
    }
}

// Reads the globals without calling init, so these are the values in force before the platform
// rules run. IS_CHANNEL_SDK is true here, for example, and init lowers it on a desktop.
TEST_F(Init, ConfigurationValuesHaveTheirShapes) {
    const auto& g = core::G();
    const std::regex uuid("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
    EXPECT_TRUE(std::regex_match(g.CHANNEL_SDK_APPKEY, uuid));
    EXPECT_TRUE(std::regex_match(g.CHANNEL_SDK_SECRET, std::regex("[0-9a-f]{32}")));
    EXPECT_TRUE(std::regex_match(g.CHANNEL_SDK_PRIVATE_KEY, std::regex("[0-9A-F]{32}")));
    // A search backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(g.CHANNEL_SDK_LOGIN_SERVER.rfind("http://", 0), 0u);
    EXPECT_FALSE(g.IS_QUILLORY_PLAT);
    EXPECT_TRUE(g.IS_CHANNEL_SDK);
    EXPECT_FALSE(g.IS_START_LOGIN);
}

// Checks the path rewriting by itself, then which source of the cache path wins: a value set
// before init, then the host's path, then the writable path.
TEST_F(Init, CacheFolderRule) {
    EXPECT_EQ(core::cacheFolderFor("ios", "/var/app/Documents/"), "/var/app/Library/Caches/");
    // Each "/Documents/" is replaced, not just the last one; on Android the path stays as it is.
    EXPECT_EQ(core::cacheFolderFor("ios", "/Documents/x/Documents/"), "/Library/Caches/x/Library/Caches/");
    EXPECT_EQ(core::cacheFolderFor("android", "/data/Documents/"), "/data/Documents/");

    setPlatform("android");
    core::init(application());
    EXPECT_EQ(core::G().device_cachepath, engine::FileUtils::instance().writablePath());

    for (const char* platform : {"ios", "android"}) {
        SCOPED_TRACE(platform);
        // Init keeps a cache path that is already set, so the one from the previous run has to be
        // cleared for the host's path to be taken up.
        core::resetGlobals();
        setPlatform(platform);
        engine::HostApplication::instance().globals().deviceCachePath = "/host/cache/";
        core::init(application());
        EXPECT_EQ(core::G().device_cachepath, "/host/cache/");
        core::resetGlobals();
        core::G().device_cachepath = "/set/before/Documents/";
        core::init(application());
        // The preset path comes through unchanged even on iOS, although it contains "/Documents/",
        // and it wins over the host's path, which is still set.
        EXPECT_EQ(core::G().device_cachepath, "/set/before/Documents/");
        // The host application is shared by the whole process, so its path is taken back before it
        // can reach another case.
        engine::HostApplication::instance().globals().deviceCachePath.reset();
    }
}

// Covers the two handlers in turn: the early one for errors before init, with a fixed frame of
// four lines, and the one init installs, which marks its first line with "core" and may print more
// between its borders.
TEST_F(Init, ErrorHandlersFrameTheirLines) {
    core::installMainTrackback();
    engine::reportUncaught("early", "trace-1");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string(40, '-'));
    // The line break belongs to the message itself, so the logged entry ends with it.
    EXPECT_EQ(lines[1], std::string(core::kErrorPrefix) + "early\n");
    EXPECT_EQ(lines[2], "trace-1");
    EXPECT_EQ(lines[3], std::string(40, '-'));

    core::init(application());  // its last step replaces the handler
    // Drops the start-up lines, so that front and back below are the borders of the error report.
    lines.clear();
    engine::reportUncaught("late", "trace-2");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "----------------core--------------------");
    EXPECT_EQ(lines.front().size(), 40u);
    EXPECT_EQ(lines.back(), std::string(40, '-'));
    EXPECT_FALSE(logged("客户端bug统计"));  // standalone: reported nowhere

    // An error whose text is a record prints it with its secrets masked.
    lines.clear();
    // Message and trace are both records here, one an object and one an array. Only the value
    // under the key is masked; the plain array element "JSESSIONID" stays readable.
    engine::reportUncaught(R"({"form":{"password":"pw-err"}})", R"(["JSESSIONID",{"JSESSIONID":"pw-s"}])");
    EXPECT_TRUE(logged(R"({"form":{"password":"******"}})"));
    EXPECT_TRUE(logged(R"(["JSESSIONID",{"JSESSIONID":"******"}])"));
    // Both sample secrets begin with "pw-", so one search covers them.
    EXPECT_FALSE(logged("pw-"));
}

// Goes through host mode on a platform that reports errors and on one that does not. The callbacks
// and the login record behave alike on both; only the report differs.
TEST_F(Init, HostModeReportsErrorsOffWindowsAndHooksTheHostCallbacks) {
    for (const char* platform : {"android", "windows"}) {
        SCOPED_TRACE(platform);
        core::resetGlobals();
        lines.clear();
        setPlatform(platform);
        // Set after resetGlobals, which would put the switch back to false, and before init, which
        // reads it.
        core::G().IS_QUILLORY_PLAT = true;
        auto& host = engine::HostApplication::instance();
        // Callbacks left from the previous pass would survive in the shared host object and could
        // be heard along with the new ones.
        host.clearAppCallbacks();
        host.globals().loginRecord =
            engine::Json{{"userid", "7"}, {"loginname", "kid"}, {"password", "secret-pw"}};
        core::init(application());
        EXPECT_EQ(core::G().userData["coreUserData"]["userid"], "7");

        std::vector<std::string> heard;
        int me = 0;
        for (const char* name :
             {core::CoreMesgType::onEnterBackground, core::CoreMesgType::onEnterForeground})
            core::G().message->addMessage(&me, name, "f",
                                          [&heard, name](const engine::Json&) { heard.push_back(name); });
        // The events are raised on the host, not on an app object, so they arrive only if init
        // hooked the host's callbacks.
        host.enterBackground();
        host.enterForeground();
        EXPECT_EQ(heard, (std::vector<std::string>{"onEnterBackground", "onEnterForeground"}));

        // The queue is not empty after init, so the report is counted as a difference: one more
        // message on Android, none on Windows.
        const auto before = core::G().https->msglist().size();
        engine::reportUncaught("boom", "trace");
        const bool reported = std::string(platform) != "windows";
        EXPECT_EQ(logged("客户端bug统计"), reported);
        ASSERT_EQ(core::G().https->msglist().size(), before + (reported ? 1 : 0));
        if (reported) {
            const auto& fields = core::G().https->msglist().back().data;
            EXPECT_EQ(fields["function_id"], 30005);
            // The field is text that holds a serialized record, so it is searched as a string: the
            // channel must be in it and the password must not.
            EXPECT_EQ(fields["os_type"].get<std::string>().find("secret-pw"), std::string::npos);
            EXPECT_NE(fields["os_type"].get<std::string>().find("\"channelId\""), std::string::npos);
        }
        EXPECT_EQ(core::G().userData["coreUserData"]["password"], "secret-pw");  // the record keeps it
        EXPECT_FALSE(logged("secret-pw"));
    }
}

}  // namespace
