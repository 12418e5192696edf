// Time windows on the server clock: the messages each window sends as it opens and ends, on
// virtual time, and the windows that are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "../StartupFixture.h"
#include "core/manager/MessageManager.h"
#include "core/manager/TimerManager.h"

namespace {

using engine::Json;

// The device clock of these tests: 1000 s at start, then the frames stepped so far (a frame's
// time counts from its start, as the director's timers see it).
double virtualSeconds = 0;
std::int64_t virtualNow() {
    return 1000 + static_cast<std::int64_t>(std::floor(virtualSeconds + 1e-6));
}

class Windows : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        saved = core::TimerManager::deviceNow;
        core::TimerManager::deviceNow = &virtualNow;
        virtualSeconds = 0;
        auto& g = core::G();
        g.scheduler = &engine::Director::instance().getScheduler();
        g.message = core::makeService<core::MessageManager>();
        g.TimerManager = core::makeService<core::TimerManager>();
        g.TimerManager->init();
        // The server says 10000 at device time 1000.
        g.message->sendMessage(core::MessageManager::msg(30088, {{"data", {{"epoch", 10000}}}}));
    }
    void TearDown() override {
        StartupFixture::TearDown();
        core::TimerManager::deviceNow = saved;
    }
    core::TimerManager& clock() { return *core::G().TimerManager; }
    // Records the states sent under a name.
    std::vector<int>& watch(const core::MsgName& name) {
        auto& list = states[(name.isNumber() ? "#" : "") + name.text()];
        core::G().message->addMessage(this, name, "watch",
                                      [&list](const Json& m) { list.push_back(m["state"].get<int>()); });
        return list;
    }
    static void advance(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
            virtualSeconds += 1.0 / 60;
            engine::Director::instance().tick(1.0f / 60);
        }
    }

    [[nodiscard]] long count(const std::string& text) const {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    std::int64_t (*saved)() = nullptr;
    std::map<std::string, std::vector<int>> states;
};

TEST_F(Windows, EachKindOfWindowSendsItsStatesInTime) {
    struct Case {
        std::string name;
        std::optional<int> startT, overT;  // seconds from the server's 10000
        std::vector<int> atOnce, at2_5, at3_5, at5_5;
    };
    const std::vector<Case> cases = {
        {"pastEnd", std::nullopt, -10, {2}, {2}, {2}, {2}},
        {"openNow", -10, 3, {1}, {1}, {1, 2}, {1, 2}},
        {"startLater", 2, std::nullopt, {}, {2}, {2}, {2}},  // a start alone ends at once: never 1
        {"endLater", std::nullopt, 3, {1}, {1}, {1, 2}, {1, 2}},
        {"later", 3, 5, {}, {}, {1}, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Json cfg = {{"msg", c.name}};
        if (c.startT)
            cfg["startT"] = 10000 + *c.startT;
        if (c.overT)
            cfg["overT"] = 10000 + *c.overT;
        auto& got = watch(c.name);
        clock().addConfig(cfg);
        EXPECT_EQ(got, c.atOnce);
        advance(2.5);
        EXPECT_EQ(got, c.at2_5);
        advance(1);
        EXPECT_EQ(got, c.at3_5);
        advance(2);
        EXPECT_EQ(got, c.at5_5);
        EXPECT_EQ(clock().getConfigState(c.name), 2);  // ended windows stay until removed
        advance(1.5);
        EXPECT_FALSE(clock().checking());
        EXPECT_TRUE(logged("timerManager: 执行完毕."));
    }
}

TEST_F(Windows, AFractionalTimeCountsAsGivenNotCutToWholeSeconds) {
    auto& got = watch("half");
    clock().addConfig({{"msg", "half"}, {"startT", 10000.5}, {"overT", 10001.5}});
    EXPECT_TRUE(logged("添加时间段计时：msg:[half] startT:[10000.5] overT:[10001.5]"));
    EXPECT_TRUE(got.empty());  // 10000 is still before 10000.5
    advance(1.5);
    EXPECT_EQ(got, std::vector<int>{1});
    advance(1);
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
}

TEST_F(Windows, AWindowAddedWhileTheCheckRunsWaitsForTheNextTick) {
    clock().addConfig({{"msg", "open"}, {"overT", 10010}});
    ASSERT_TRUE(clock().checking());
    auto& got = watch("past");
    clock().addConfig({{"msg", "past"}, {"overT", 9000}});
    EXPECT_TRUE(got.empty());
    advance(1.05);
    EXPECT_EQ(got, std::vector<int>{2});
}

TEST_F(Windows, AFinishedFirstPassEndsTheCheckAtOnce) {
    watch("gone");
    clock().addConfig({{"msg", "gone"}, {"overT", 9000}});
    EXPECT_EQ(states["gone"], std::vector<int>{2});
    EXPECT_FALSE(clock().checking());
    EXPECT_TRUE(logged("添加时间段计时：msg:[gone] startT:[--] overT:[9000]"));
    EXPECT_TRUE(logged("timerManager: 执行完毕."));
}

TEST_F(Windows, StatesNamesAndRefusals) {
    EXPECT_EQ(clock().getConfigState("none"), 0);
    clock().addConfig({{"msg", "wait"}, {"startT", 20000}});
    EXPECT_EQ(clock().getConfigState("wait"), 0);  // still waiting

    clock().addConfig({{"startT", 1}});
    EXPECT_TRUE(logged("时间配置-无消息体"));
    clock().addConfig({{"msg", "x"}});
    clock().addConfig({{"msg", "y"}, {"startT", "soon"}});  // not a time
    EXPECT_EQ(count("时间配置-开始时间 | 结束时间 请至少配置一个"), 2);
    EXPECT_EQ(clock().getConfigState("x"), 0);

    clock().removeConfig("wait");
    advance(1.05);  // the check sees nothing waiting and stops
    ASSERT_FALSE(clock().checking());

    // A number names a window apart from the same digits as text.
    auto& number = watch(42);
    auto& text = watch("42");
    clock().addConfig({{"msg", 42}, {"overT", 9000}});
    EXPECT_EQ(number, std::vector<int>{2});
    EXPECT_TRUE(text.empty());

    // Stored again under its name, a window starts again from no state; removed, it is gone.
    clock().addConfig({{"msg", 42}, {"overT", 10500}});
    EXPECT_EQ(number, (std::vector<int>{2, 1}));
    clock().removeConfig(42);
    EXPECT_EQ(clock().getConfigState(42), 0);
    advance(2);
    EXPECT_EQ(number, (std::vector<int>{2, 1}));
}

TEST_F(Windows, AListenerMayAddAWindowDuringAPass) {
    core::G().message->addMessage(this, "first", "chain", [this](const Json& m) {
        if (m["state"] == 2)
            clock().addConfig({{"msg", "second"}, {"overT", 10002}});
    });
    auto& second = watch("second");
    // Ended in the very first pass, which would finish the check but for the new window.
    clock().addConfig({{"msg", "first"}, {"overT", 9000}});
    EXPECT_TRUE(clock().checking());
    advance(3.5);
    EXPECT_EQ(second, (std::vector<int>{1, 2}));
}

}  // namespace
