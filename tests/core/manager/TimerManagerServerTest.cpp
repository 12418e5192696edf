// The server clock against a real server: it asks at once and every 5 s (virtual time) until a
// good answer comes, then counts on from the server's epoch by the device clock.
#include <gtest/gtest.h>

#include <cmath>

#include "../net/HttpFixture.h"
#include "core/manager/TimerManager.h"
#include "core/station/StationMsg.h"

namespace {

using engine::Json;

// The device clock of these tests: 1000 s at start, then the director's virtual time.
std::int64_t virtualNow() {
    return 1000 + static_cast<std::int64_t>(std::floor(engine::Director::instance().getTotalTime() + 1e-4));
}

class ServerClock : public HttpFixture {
protected:
    void SetUp() override {
        HttpFixture::SetUp();
        saved = core::TimerManager::deviceNow;
        core::TimerManager::deviceNow = &virtualNow;
        core::G().coreStation = core::makeService<core::StationMsg>();
        core::G().coreStation->init();
        https();
    }
    void TearDown() override {
        HttpFixture::TearDown();
        core::TimerManager::deviceNow = saved;
    }
    // Frames of 1/60 s, the transport polled each frame as the main loop does.
    static void advance(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
            engine::Director::instance().tick(1.0f / 60);
            engine::HttpClient::instance().poll();
        }
    }
    std::int64_t (*saved)() = nullptr;
};

TEST_F(ServerClock, AsksEveryFiveSecondsUntilAnsweredThenCountsFromTheEpoch) {
    // Two answers that are not good (a failed result, then no answer at all), then a time.
    server.reply([](int n, const httplib::Request&, httplib::Response& res) {
        if (n == 1)
            res.set_content(R"({"function_id":30088,"result":1000})", "application/json");
        else if (n == 2)
            res.status = 503;
        else
            res.set_content(R"({"function_id":30088,"result":0,"epoch":50000})", "application/json");
    });
    auto& g = core::G();
    g.TimerManager = core::makeService<core::TimerManager>();
    g.TimerManager->init();
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.ids(), std::vector<std::string>{"30088"});
    EXPECT_EQ(server.seen()[0].path, "/quillory/User");
    EXPECT_FALSE(g.TimerManager->hasServerTime());

    advance(4.9);
    EXPECT_EQ(server.seen().size(), 1u);
    advance(0.2);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.seen().size(), 2u);
    advance(5);
    ASSERT_TRUE(settle());
    ASSERT_EQ(server.seen().size(), 3u);
    ASSERT_TRUE(g.TimerManager->hasServerTime());
    EXPECT_TRUE(logged("获取到了服务器时间：[50000] 当前客户端时间：[1010]"));
    EXPECT_TRUE(logged("发现有获取服务器时间定时器,取消它."));

    advance(30);
    EXPECT_EQ(g.TimerManager->getServerTime(), 50030);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.seen().size(), 3u);  // asked no more
}

TEST_F(ServerClock, WithoutATimeEveryReadingAsksAgainButOnlyOnceAtATime) {
    server.hold();
    core::G().TimerManager = core::makeService<core::TimerManager>();
    core::G().TimerManager->init();
    EXPECT_EQ(core::G().TimerManager->getServerTime(), 1000);  // the device's meanwhile
    EXPECT_EQ(core::G().TimerManager->getServerTime(), 1000);
    EXPECT_EQ(count("发送获取服务器时间的指令"), 3);
    EXPECT_EQ(count("当前http msglist 存在请求ID:[30088] 忽略当前请求"), 2);
    server.release();
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.seen().size(), 1u);
}

TEST_F(ServerClock, AReplyWithoutAUsableEpochIsIgnoredAndTheClockKeepsAsking) {
    core::G().TimerManager = core::makeService<core::TimerManager>();
    core::G().TimerManager->init();
    ASSERT_TRUE(settle());
    for (const Json& data : {Json{{"epoch", "soon"}}, Json{{"epoch", 1e300}}, Json::object(), Json(7)})
        core::G().message->sendMessage(core::MessageManager::msg(30088, {{"data", data}}));
    core::G().message->sendMessage(core::MessageManager::msg(30088));
    EXPECT_FALSE(core::G().TimerManager->hasServerTime());
    EXPECT_EQ(count("服务器时间回复没有可用的 epoch,忽略"), 6);  // the server's own reply had none either
    advance(5.1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.seen().size(), 2u);
}

}  // namespace
