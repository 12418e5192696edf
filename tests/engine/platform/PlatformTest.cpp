/*
 * Checks the channel SDK, the Android bridge and the host application, both in their desktop
 * defaults and through fakes that record calls. The fixture collects log lines and handled errors,
 * and puts the earlier sink and handler back afterwards. Tests call an interface, then compare
 * what was recorded, returned or called back, and order is part of the expected result. Exceptions
 * thrown by listeners and host callbacks must not reach the caller; their messages are expected in
 * errors_.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/ChannelSdk.h"
#include "engine/platform/HostApplication.h"
#include "engine/platform/fake/FakeAndroidBridge.h"
#include "engine/platform/fake/FakeChannelSdk.h"

using namespace engine;

namespace {

// Captures the log and the global error handler for one test.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The setters return what they replace, kept here for TearDown(). Lines of every level are
        // collected, since the desktop notices needn't be errors.
        oldSink_ = setLogSink([this](LogLevel, std::string_view l) { lines_.emplace_back(l); });
        oldHandler_ =
            setErrorHandler([this](const std::string& m, const std::string&) { errors_.push_back(m); });
    }
    // The lambdas hold this, so they must be replaced before the fixture dies. The resets then
    // drop what a test installed or registered, such as the fake bridge or host callbacks, so it
    // can't leak into the next test.
    void TearDown() override {
        setLogSink(oldSink_);
        setErrorHandler(oldHandler_);
        ChannelSdk::reset();
        AndroidBridge::reset();
        HostApplication::reset();
    }
    // The line break after each entry keeps a search from matching across two log lines.
    [[nodiscard]] std::string allLines() const {
        std::string s;
        for (const auto& l : lines_)
            s += l + "\n";
        return s;
    }

    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    LogSink oldSink_;
    ErrorHandler oldHandler_;
};

TEST_F(PlatformTest, DesktopDefaultsAreAbsentAndSayWhy) {
    ChannelSdk& sdk = ChannelSdk::instance();
    // The second and third arguments are distinct words, so the log can be searched for them
    // below.
    sdk.init("KEY", "secret", "PRIVATE", "http://127.0.0.1/login");
    sdk.loadAllPlugins();
    EXPECT_EQ(sdk.channelId(), "");
    EXPECT_FALSE(sdk.hasPushPlugin());
    EXPECT_FALSE(sdk.hasUserPlugin());
    EXPECT_FALSE(sdk.isFunctionSupported("exit"));
    EXPECT_FALSE(sdk.hasSharePlugin());
    // A copy taken before the bridge calls, so it covers only what the SDK logged.
    const std::string log = allLines();
    EXPECT_NE(log.find("no channel SDK on this platform"), std::string::npos);
    EXPECT_EQ(log.find("secret"), std::string::npos);  // credentials stay out of the log
    EXPECT_EQ(log.find("PRIVATE"), std::string::npos);

    bool called = false;
    // The desktop bridge refuses a call without throwing: the result has ok false and a reason,
    // and the log names the call as class.method.
    BridgeResult r = AndroidBridge::instance().callStaticMethod("com/quillory/QuilloryAgent", "userSingIn",
                                                                {std::string("7"), std::string("000016")},
                                                                "(Ljava/lang/String;Ljava/lang/String;)V");
    // Callbacks handed to a refused call are dropped without being run, so a caller can't count on
    // hearing back.
    AndroidBridge::instance().callStaticMethod("com.quillory.video.PlayVideo", "playVideo",
                                               {BridgeCallback([&](const std::string&) { called = true; })});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "not on this platform");
    EXPECT_FALSE(called);
    EXPECT_NE(allLines().find("com/quillory/QuilloryAgent.userSingIn"), std::string::npos);

    EXPECT_FALSE(HostApplication::instance().present());
    EXPECT_FALSE(HostApplication::instance().globals().hotUpdateVersion.has_value());
}

TEST_F(PlatformTest, FakeChannelSdkRecordsInOrderAndOffersPluginsAfterLoading) {
    FakeChannelSdk sdk;
    sdk.setChannelId("000016");
    sdk.setPushPlugin(true);
    // The set lists what the user plug-in supports: exit is in it, logout is not, and the two
    // queries below tell them apart.
    sdk.setUserPlugin(true, {"exit"});
    EXPECT_FALSE(sdk.hasPushPlugin());  // nothing before the plug-ins are loaded

    sdk.init("APPKEY", "secret", "PRIV", "http://127.0.0.1/login");
    sdk.loadAllPlugins();
    EXPECT_TRUE(sdk.hasPushPlugin());
    sdk.startPush();
    EXPECT_EQ(sdk.channelId(), "000016");
    EXPECT_TRUE(sdk.isFunctionSupported("exit"));
    EXPECT_FALSE(sdk.isFunctionSupported("logout"));
    sdk.callFunction("exit");

    // The list holds actions and also the queries channelId() and isFunctionSupported(), the
    // latter twice for exit and logout. The set-up calls and hasPushPlugin() leave no entry, so
    // tests can use them without disturbing the order.
    EXPECT_EQ(sdk.callNames(),
              (std::vector<std::string>{"init", "loadAllPlugins", "startPush", "channelId",
                                        "isFunctionSupported", "isFunctionSupported", "callFunction"}));
    EXPECT_EQ(sdk.calls()[0].args,
              (std::vector<std::string>{"APPKEY", "secret", "PRIV", "http://127.0.0.1/login"}));
    EXPECT_EQ(sdk.count("startPush"), 1);
    EXPECT_EQ(sdk.calls().back().args, std::vector<std::string>{"exit"});
}

TEST_F(PlatformTest, FakeShareResultsReachTheListenerGuarded) {
    FakeChannelSdk sdk;
    sdk.setSharePlugin(true);
    sdk.loadAllPlugins();
    EXPECT_TRUE(sdk.hasSharePlugin());
    // False means nobody was listening. The result isn't kept for later either, as got ends up
    // with just the two reports that follow.
    EXPECT_FALSE(sdk.reportShareResult(ShareResultCode::Success));  // no listener yet

    std::vector<ShareResultCode> got;
    sdk.setShareResultListener([&](ShareResultCode c, const std::string&) {
        // Stored before the throw, so got proves that the listener was reached in the failing call
        // too.
        got.push_back(c);
        if (c == ShareResultCode::Cancel)
            throw std::runtime_error("listener failed");
    });
    EXPECT_TRUE(sdk.reportShareResult(ShareResultCode::Success, "ok"));
    // Still true although the listener throws: the answer says that a listener was called, not
    // that it succeeded.
    EXPECT_TRUE(sdk.reportShareResult(ShareResultCode::Cancel));
    EXPECT_EQ(got, (std::vector<ShareResultCode>{ShareResultCode::Success, ShareResultCode::Cancel}));
    EXPECT_EQ(errors_, std::vector<std::string>{"listener failed"});
}

TEST_F(PlatformTest, FakeBridgeRecordsAnswersAndCallsBack) {
    auto owned = std::make_unique<FakeAndroidBridge>();
    // Taken before install() takes ownership, because the fake's own methods, such as calls(), are
    // needed afterwards. It must not be used once TearDown() has reset the bridge.
    FakeAndroidBridge& bridge = *owned;
    AndroidBridge::install(std::move(owned));
    // The answer is stored for this class and method, and the matching call below gets it back as
    // ok and value.
    bridge.setResult("com.quillory.QuilloryTools", "showToast", {true, "shown", ""});

    std::vector<std::string> events;
    AndroidBridge::instance().callStaticMethod("com/quillory/QuilloryAgent", "userSingOut");
    BridgeResult toast = AndroidBridge::instance().callStaticMethod("com.quillory.QuilloryTools", "showToast",
                                                                    {std::string("hi")});
    AndroidBridge::instance().callStaticMethod(
        "com.quillory.video.PlayVideo", "playVideo",
        {std::string("/res/a.mp4"), std::string("0"), std::string("0"), std::string("0"),
         BridgeCallback([&](const std::string&) { events.push_back("click"); }),
         BridgeCallback([&](const std::string& pos) { events.push_back("finish " + pos); })});

    EXPECT_TRUE(toast.ok);
    EXPECT_EQ(toast.value, "shown");
    ASSERT_EQ(bridge.calls().size(), 3u);
    // Class names are recorded as written, with slashes here and dots in the next call, so a
    // lookup should use the caller's spelling.
    EXPECT_EQ(bridge.calls()[0].toString(), "com/quillory/QuilloryAgent.userSingOut()");
    EXPECT_EQ(bridge.calls()[0].signature, "");
    EXPECT_EQ(bridge.calls()[1].toString(), "com.quillory.QuilloryTools.showToast(\"hi\")");
    EXPECT_EQ(bridge.count("com.quillory.video.PlayVideo", "playVideo"), 1);

    // The first number picks the recorded call and the second its argument: call 2 is playVideo,
    // argument 5 the finish callback. Firing 5 before 4 shows that the test alone decides when and
    // in what order callbacks run.
    EXPECT_TRUE(bridge.invokeCallback(2, 5, "12.5"));
    EXPECT_TRUE(bridge.invokeCallback(2, 4));
    EXPECT_FALSE(bridge.invokeCallback(2, 0));  // a text, not a callback
    // Only calls 0 to 2 exist, so an index out of range gives false and no exception.
    EXPECT_FALSE(bridge.invokeCallback(9, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"finish 12.5", "click"}));
    EXPECT_EQ(describeBridgeArg(BridgeArg(3)), "3");
    // A bool must keep its own type and not turn into the number 1.
    EXPECT_EQ(describeBridgeArg(BridgeArg(true)), "true");
}

TEST_F(PlatformTest, HostRunsCallbacksInOrderAndSurvivesAThrowingOne) {
    HostApplication& host = HostApplication::instance();
    host.setPresent(true);
    host.globals().hotUpdateVersion = 8;
    host.globals().hasTongjiSdk = true;
    host.globals().deviceCachePath = "/tmp/cache/";
    // Each inner pair starts with a string, so the list becomes a JSON object, and ordered_json
    // keeps the keys in this order.
    host.globals().loginRecord =
        nlohmann::ordered_json{{"userid", 7}, {"loginname", "kid"}, {"password", "x"}};

    std::vector<std::string> got;
    // Registered first on purpose: "back" can only appear if the run goes on after an exception.
    host.addBackCallBack([&] { throw std::runtime_error("bad back"); });
    host.addBackCallBack([&] { got.push_back("back"); });
    host.addForeCallBack([&] {
        got.push_back("fore");
        // Adds to the list while it is being run. The running pass must neither break nor pick up
        // the new entry, so got has no "late", yet two callbacks are registered afterwards.
        host.addForeCallBack([&] { got.push_back("late"); });  // first heard next time
    });
    host.enterBackground();
    host.enterForeground();
    EXPECT_EQ(got, (std::vector<std::string>{"back", "fore"}));
    EXPECT_EQ(errors_, std::vector<std::string>{"bad back"});
    EXPECT_EQ(host.foreCallbackCount(), 2u);

    // With no handler set the call returns false and isn't counted, which is why the counter below
    // reads 1 after two calls.
    EXPECT_FALSE(host.enterPlatToDo());
    host.setEnterPlatToDo([&] { got.push_back("plat"); });
    EXPECT_TRUE(host.enterPlatToDo());
    EXPECT_EQ(host.enterPlatToDoCalls(), 1);
    EXPECT_EQ(got.back(), "plat");

    // Removes the registered callbacks, the throwing one included, so the next background event
    // finds nothing to run.
    host.clearAppCallbacks();
    host.enterBackground();
    EXPECT_EQ(host.backCallbackCount(), 0u);
    EXPECT_EQ(host.globals().hotUpdateVersion, 8.0);  // the host's values stay
}

}  // namespace
