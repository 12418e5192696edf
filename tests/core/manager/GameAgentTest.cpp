// The statistics agent: the time-played report (30004) and error reports (30005) as a real
// server receives them, and the Android statistics calls only where the host allows them.
#include <gtest/gtest.h>

#include "../net/HttpFixture.h"
#include "engine/platform/HostApplication.h"

namespace {

using engine::Json;

// Tests move this clock by assigning to it. It has to live at namespace scope because deviceNow is
// a plain function pointer, which can't carry captured state.
std::int64_t agentNow = 5000;
std::int64_t readAgentNow() {
    return agentNow;
}

class Agent : public HttpFixture {
protected:
    // Table tests call this again by hand for each row, so it must restore everything a row can
    // change here, including agentNow. The old clock pointer is saved before it is overwritten, so
    // TearDown has the real one to put back.
    void SetUp() override {
        HttpFixture::SetUp();
        saved = core::GameAgent::deviceNow;
        core::GameAgent::deviceNow = &readAgentNow;
        agentNow = 5000;
        core::G().coreUUID = "device-1";
        https();
    }
    // deviceNow is static: left pointing at the fake clock, it would leak into whatever test runs
    // next in the process.
    void TearDown() override {
        HttpFixture::TearDown();
        core::GameAgent::deviceNow = saved;
    }
    static void logIn() {
        // Writes the record straight into userData, so no login request reaches the server and
        // request counts stay exact. The password is there so that tests can prove it is never
        // sent or logged.
        core::G().userData["coreUserData"] = {
            {"userid", "7"}, {"loginname", "kid"}, {"password", "pw-secret"}};
    }
    core::GameAgent& agent() { return *core::G().gameAgent; }

    std::int64_t (*saved)() = nullptr;
};

TEST_F(Agent, TimePlayedGoesFromEntryToNow) {
    logIn();
    agent().smallGameLoginIn();
    EXPECT_TRUE(logged("小游戏统计:[登录][time:5000]"));
    // Moves the clock 90 seconds on, so entry and exit can be told apart: up_time must stay 5000
    // while down_time becomes 5090.
    agentNow = 5090;
    agent().smallGameLoginOut(2);
    EXPECT_TRUE(logged("小游戏统计:[登录][time:5000][下线][time:5090]"));
    ASSERT_TRUE(settle());
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 1u);
    const auto& r = seen[0];
    EXPECT_EQ(r.path, "/quillory/s/Quillory");
    // The whole form is compared, so an unexpected extra field fails the test just as a missing
    // one does.
    const std::multimap<std::string, std::string> want = {
        {"function_id", "30004"}, {"up_time", "5000"}, {"down_time", "5090"}, {"userid", "7"},
        {"loginname", "kid"},     {"game_id", "2"},    {"os_type", "linux"}};
    EXPECT_EQ(r.form, want);  // never the password
}

TEST_F(Agent, TimePlayedWithoutEntryOrLoginLeavesThoseFieldsOut) {
    agent().smallGameLoginOut(1);
    EXPECT_TRUE(logged("小游戏统计:[登录][time:][下线][time:5000]"));
    ASSERT_TRUE(settle());
    ASSERT_EQ(server.seen().size(), 1u);
    // up_time, userid and loginname must be absent altogether, not sent as empty values. Only the
    // log line shows the missing entry time, as empty brackets.
    const std::multimap<std::string, std::string> want = {
        {"function_id", "30004"}, {"down_time", "5000"}, {"game_id", "1"}, {"os_type", "linux"}};
    EXPECT_EQ(server.seen()[0].form, want);
}

TEST_F(Agent, ErrorReportsGoOutInHostModeOffWindows) {
    struct Case {
        std::string platform;
        bool hostMode;
        bool channelSdk;
        bool reported;
        bool channelId;
    };
    // Columns: platform, host mode, channel SDK, report expected, channelId expected. Linux stays
    // silent in host mode just as Windows does, and mac stays silent without host mode. The
    // channel id needs both android and the SDK: ios with the SDK reports without it, and so does
    // android without the SDK.
    const std::vector<Case> cases = {
        {"windows", true, false, false, false}, {"linux", true, false, false, false},
        {"mac", true, false, true, false},      {"android", true, true, true, true},
        {"android", true, false, true, false},  {"ios", true, true, true, false},
        {"mac", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform + (c.hostMode ? " host" : " alone") + (c.channelSdk ? " sdk" : ""));
        // Gives each row a fresh fixture. The order keeps the calls paired with the SetUp and
        // TearDown that gtest itself makes around the test body.
        TearDown();
        SetUp();
        // logged() would otherwise find the banner of an earlier row and hide a wrong result in
        // this one.
        lines.clear();
        setPlatform(c.platform);
        sdkFake->setChannelId("000016");
        engine::HostApplication::instance().globals().hotUpdateVersion = 3.5;
        auto& g = core::G();
        g.IS_QUILLORY_PLAT = c.hostMode;
        g.IS_CHANNEL_SDK = c.channelSdk;
        logIn();
        // Counting from here makes the check independent of requests the server already holds;
        // seen.back() is then this row's own report.
        const auto before = static_cast<long>(server.seen().size());
        agent().clienBugTongji("boom", Json{{"frame", 1}});
        EXPECT_EQ(logged("客户端bug统计" + std::string(41, '-')), c.reported);
        ASSERT_TRUE(settle());
        const auto seen = server.seen();
        ASSERT_EQ(static_cast<long>(seen.size()) - before, c.reported ? 1 : 0);
        // The password is left out of the report only. Removing it from the live record instead of
        // a copy would fail here.
        EXPECT_EQ(g.userData["coreUserData"]["password"], "pw-secret");  // the record keeps it
        EXPECT_FALSE(logged("pw-secret"));
        if (!c.reported)
            continue;
        const auto& r = seen.back();
        EXPECT_EQ(r.path, "/quillory/User");
        EXPECT_EQ(r.field("function_id"), "30005");
        EXPECT_EQ(r.field("err_time"), "5000");
        // In this report os_type holds an encoded JSON object with the context, unlike the
        // time-played report, where it is just the platform name.
        const auto context = engine::decodeJson(r.field("os_type"));
        ASSERT_TRUE(context);
        // Equality shows that the top-level password is dropped with its key, not masked.
        EXPECT_EQ((*context)["userData"], Json({{"userid", "7"}, {"loginname", "kid"}}));
        EXPECT_EQ((*context)["hpversion"], 3.5);
        EXPECT_EQ((*context)["platform"], c.platform);
        EXPECT_EQ((*context)["mac"], "device-1");
        EXPECT_EQ(context->contains("channelId"), c.channelId);
        if (c.channelId)
            EXPECT_EQ((*context)["channelId"], "000016");
        const auto err = engine::decodeJson(r.field("err_msg"));
        ASSERT_TRUE(err);
        // The trace is JSON text inside JSON text: decoding err_msg once still leaves trackbackmsg
        // as a string.
        EXPECT_EQ(*err, Json({{"errorMessage", "boom"}, {"trackbackmsg", R"({"frame":1})"}}));
    }
}

// Secrets are planted in three places: nested in the user record, inside a message that is itself
// JSON text, and in an object within the trace array. Each must come out as ****** with its key
// and the surrounding structure unchanged. All the planted values begin with "pw-", so one search
// of the log covers them, the login password included.
TEST_F(Agent, AReportCarriesNoSecretAtAnyDepth) {
    setPlatform("android");
    core::G().IS_QUILLORY_PLAT = true;
    logIn();
    core::G().userData["coreUserData"]["device"] = {{"jsessionid", "pw-cookie"}};
    agent().clienBugTongji(R"({"reply":{"password":"pw-msg"}})",
                           Json::array({{{"form", {{"password", "pw-trace"}}}}, "/url", false}));
    ASSERT_TRUE(settle());
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 1u);
    const auto& r = seen[0];
    const auto context = engine::decodeJson(r.field("os_type"));
    ASSERT_TRUE(context);
    EXPECT_EQ((*context)["userData"]["device"]["jsessionid"], "******");
    const auto err = engine::decodeJson(r.field("err_msg"));
    ASSERT_TRUE(err);
    EXPECT_EQ((*err)["errorMessage"], R"({"reply":{"password":"******"}})");
    EXPECT_EQ((*err)["trackbackmsg"], R"([{"form":{"password":"******"}},"/url",false])");
    EXPECT_FALSE(logged("pw-"));
    EXPECT_EQ(core::G().userData["coreUserData"]["device"]["jsessionid"], "pw-cookie");
}

TEST_F(Agent, ABurstOfErrorsGivesOneReport) {
    setPlatform("android");
    core::G().IS_QUILLORY_PLAT = true;
    // Keeps the first report unanswered while the next two are made; the burst is about errors
    // that arrive while one is still in flight.
    server.hold();
    for (int i = 0; i < 3; ++i)
        agent().clienBugTongji("boom " + std::to_string(i), "trace");
    server.release();
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.seen().size(), 1u);
    // The report that goes out is the first one; later errors neither replace it nor join it.
    EXPECT_NE(server.seen()[0].field("err_msg").find("boom 0"), std::string::npos);
}

TEST_F(Agent, NativeStatisticsCallsOnlyOnAndroidWithTheHostsSwitch) {
    struct Case {
        std::string platform;
        bool tongji;
        int calls;
    };
    // Two calls means one for sign-in and one for sign-out. The other rows each miss one
    // condition, the platform or the switch, and must give none.
    for (const Case& c : {Case{"android", true, 2}, Case{"android", false, 0}, Case{"ios", true, 0},
                          Case{"linux", true, 0}}) {
        SCOPED_TRACE(c.platform + (c.tongji ? " with" : " without"));
        TearDown();
        SetUp();
        lines.clear();
        setPlatform(c.platform);
        engine::HostApplication::instance().globals().hasTongjiSdk = c.tongji;
        // Runs after the platform and the switch are set, since the native class name checked next
        // depends on both.
        agent().init();
        EXPECT_EQ(agent().nativeClass(), c.calls ? "com/quillory/QuilloryAgent" : "");
        agent().singIn("7", "000016");
        agent().singOut();
        // Both log lines are expected in every row, even where no native call follows.
        EXPECT_TRUE(logged("统计登录 userid:[7] qudao:[000016]"));
        EXPECT_TRUE(logged("统计登出"));
        // Must be an ASSERT: the lines below index calls()[0] and calls()[1].
        ASSERT_EQ(static_cast<int>(bridgeFake->calls().size()), c.calls);
        if (!c.calls)
            continue;
        EXPECT_EQ(bridgeFake->calls()[0].toString(),
                  R"(com/quillory/QuilloryAgent.userSingIn("7", "000016"))");
        // JNI finds a method by name and signature together: this one takes two strings and
        // returns nothing.
        EXPECT_EQ(bridgeFake->calls()[0].signature, "(Ljava/lang/String;Ljava/lang/String;)V");
        EXPECT_EQ(bridgeFake->calls()[1].methodName, "userSingOut");
    }
}

}  // namespace
