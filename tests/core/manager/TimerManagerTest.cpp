// The server clock asks at start-up and every 5 seconds until the server answers.
#include <gtest/gtest.h>

#include <algorithm>

#include "../StartupFixture.h"
#include "core/init.h"
#include "core/manager/MessageManager.h"
#include "core/manager/TimerManager.h"

namespace {

using Clock = StartupFixture;

std::int64_t fakeNow = 1000;
std::int64_t readFakeNow() {
    return fakeNow;
}

TEST_F(Clock, RetriesUntilAnswerThenCountsFromIt) {
    auto saved = core::TimerManager::deviceNow;
    core::TimerManager::deviceNow = &readFakeNow;
    core::init(application());
    auto& director = engine::Director::instance();
    auto asks = [&] { return std::count(lines.begin(), lines.end(), "发送获取服务器时间的指令"); };
    EXPECT_EQ(asks(), 1);
    for (int i = 0; i < 5 * 60 + 2; ++i)
        director.tick(1.0f / 60);
    EXPECT_EQ(asks(), 2);
    EXPECT_EQ(core::G().TimerManager->getServerTime(), 1000);  // none yet: the device's, and ask again
    EXPECT_EQ(asks(), 3);

    core::G().message->sendMessage(core::MessageManager::msg(30088, {{"data", {{"epoch", 5000}}}}));
    fakeNow = 1010;
    EXPECT_EQ(core::G().TimerManager->getServerTime(), 5010);
    for (int i = 0; i < 11 * 60; ++i)
        director.tick(1.0f / 60);
    EXPECT_EQ(asks(), 3);  // the retry timer is gone
    core::TimerManager::deviceNow = saved;
}

}  // namespace
