// Host mode end to end: the game's progress saved to the server when the player goes back to
// the game centre reaches a later session on a device that lost its saved file.
#include <gtest/gtest.h>

#include <filesystem>

#include "../engine/filesystem/TempDir.h"
#include "HostSession.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/store/SavedStateStore.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/scenes/MapScene.h"
#include "tools/demohost/GameCenterScene.h"

namespace {

constexpr const char* kFetchedReply = "接收<<<<key:[function_id] | var:[30001]";

// Starts the game from the game centre and waits for the server's copy to be handled.
void enterAndLoad(HostSession& s, int entry) {
    s.host().requestGame();
    ASSERT_TRUE(HostSession::framesUntil([&] { return s.host().entries() == entry && pim::P().PimPlayer; }))
        << s.tail();
    ASSERT_TRUE(HostSession::framesUntil([&] { return s.count(kFetchedReply) == entry; })) << s.tail();
    HostSession::frames(2);
}

// Back to the game centre from the map, the record saved to the server on the way.
void backToGameCenter(HostSession& s) {
    pim::P().PimPlayer->OnFirst = true;  // no guide bubble over the back button
    pim::P().PimPlayer->saveValues();
    auto& director = engine::Director::instance();
    director.replaceScene(std::make_unique<pim::MapScene>());
    HostSession::frames(2);
    auto* map = dynamic_cast<pim::MapScene*>(director.getRunningScene());
    ASSERT_NE(map, nullptr);
    engine::TouchDispatcher touches;
    touches.touchBegan(map, {120, 668});
    touches.touchEnded({120, 668});
    ASSERT_TRUE(HostSession::framesUntil([&] {
        return HostSession::sceneName() == demohost::GameCenterScene::kName &&
               s.count("demohost: the server took the game data (30000)") == 1;
    })) << s.tail();
}

void tapBackButton(pim::MapScene* map) {
    engine::TouchDispatcher touches;
    touches.touchBegan(map, {120, 668});
    touches.touchEnded({120, 668});
}

pim::MapScene* toMap() {
    auto& director = engine::Director::instance();
    director.replaceScene(std::make_unique<pim::MapScene>());
    HostSession::frames(2);
    return dynamic_cast<pim::MapScene*>(director.getRunningScene());
}

}  // namespace

TEST(HostSessions, ProgressOfTheFirstReachesTheSecondThroughTheServer) {
    engine::test::TempDir dir;
    demohost::LocalServer server;
    ASSERT_GT(server.port(), 0);
    {
        HostSession first(dir.path(), server);
        EXPECT_EQ(HostSession::sceneName(), demohost::GameCenterScene::kName);
        enterAndLoad(first, 1);
        EXPECT_EQ(first.count("获取小游戏数据为空"), 1) << "the server held nothing yet";

        pim::PimPlayer& player = *pim::P().PimPlayer;
        (*player.cardRecord(3, 7))["onGet"] = true;
        player.OnFirst = true;  // no guide bubble over the back button
        player.saveValues();
        pim::MapScene* map = toMap();
        ASSERT_NE(map, nullptr);
        tapBackButton(map);
        ASSERT_TRUE(HostSession::framesUntil([&] {
            return HostSession::sceneName() == demohost::GameCenterScene::kName &&
                   first.count("demohost: the server took the game data (30000)") == 1;
        })) << first.tail();
        EXPECT_TRUE(demohost::DemoHost::gameCleared());
        EXPECT_EQ(first.count("发送>>>>key:[function_id] | var:[30004]"), 1);
        EXPECT_EQ(first.count("demohost: the server holds user 10001's game record: 1 learnt card(s)"), 1);
        // The host's password stays in memory: neither the log nor the device's file holds it.
        for (const auto& line : first.lines)
            ASSERT_EQ(line.find(HostSession::kPassword), std::string::npos) << line;
        const auto saved = core::G().gameState->load();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->dump().find(HostSession::kPassword), std::string::npos);
        EXPECT_EQ((*saved)["coreUserData"]["userid"], 10001);
    }

    // The device loses its saved file; only the server knows the progress now.
    ASSERT_TRUE(std::filesystem::remove(dir / "data.dat"));
    HostSession second(dir.path(), server);
    EXPECT_FALSE(core::G().userData.contains("PimData"));
    enterAndLoad(second, 1);
    ASSERT_TRUE(pim::P().PimPlayer);
    EXPECT_TRUE(pim::P().PimPlayer->isCardLearnt(3, 7));
    EXPECT_FALSE(pim::P().PimPlayer->isCardLearnt(3, 6));
    EXPECT_TRUE(pim::P().PimPlayer->OnFirst);
}

// Two host users take turns on one device, their server copies empty: neither plays on, nor
// uploads, the other's progress, and the first finds theirs again on the device.
TEST(HostSessions, EachHostUserOfOneDeviceKeepsTheirOwnProgress) {
    engine::test::TempDir dir;
    {
        demohost::LocalServer server;
        HostSession first(dir.path(), server, 10001);
        enterAndLoad(first, 1);
        (*pim::P().PimPlayer->cardRecord(3, 7))["onGet"] = true;
        pim::P().PimPlayer->mapNodePosX = -60;
        backToGameCenter(first);
        EXPECT_EQ(first.count("the server holds user 10001's game record: 1 learnt card(s)"), 1)
            << first.tail();
    }
    {
        demohost::LocalServer server;  // holds nothing for anyone
        HostSession other(dir.path(), server, 10002);
        enterAndLoad(other, 1);
        EXPECT_EQ(other.count("获取小游戏数据为空"), 1);
        pim::PimPlayer& player = *pim::P().PimPlayer;
        EXPECT_FALSE(player.isCardLearnt(3, 7));
        EXPECT_EQ(player.mapNodePosX, 0);
        EXPECT_FALSE(player.OnFirst) << "a fresh record: the map's guide shows";
        backToGameCenter(other);
        const auto stored = engine::decodeJson(server.stored("10002", "2"));
        ASSERT_TRUE(stored) << other.tail();
        EXPECT_EQ(stored->value("mapNodePosX_key", engine::Json()), 0);
        EXPECT_EQ(other.count("the server holds user 10002's game record: 0 learnt card(s)"), 1)
            << other.tail();
        EXPECT_EQ(server.stored("10001", "2"), "");
    }
    demohost::LocalServer server;
    HostSession again(dir.path(), server, 10001);
    enterAndLoad(again, 1);
    EXPECT_TRUE(pim::P().PimPlayer->isCardLearnt(3, 7)) << again.tail();
    EXPECT_EQ(pim::P().PimPlayer->mapNodePosX, -60);
    backToGameCenter(again);
    EXPECT_EQ(again.count("the server holds user 10001's game record: 1 learnt card(s)"), 1) << again.tail();
}
