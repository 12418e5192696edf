// The game's entry module: its order, the module record, host-mode requests and the clean-up.
#include "pimberly/init.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../engine/filesystem/TempDir.h"
#include "GameSession.h"
#include "core/ModuleRegistry.h"
#include "core/data/UserData.h"
#include "core/effect/ButtonEffect.h"
#include "core/global/GlobalClient.h"
#include "core/net/QYHttp.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/scenes/MapScene.h"
#include "pimberly/station/StationMsg.h"

using engine::Json;

namespace {

// One game per test on one temp folder. Ending the session and starting another on the same folder
// is a restart, so the second start reads what the first one saved.
class InitTest : public ::testing::Test {
protected:
    // The sink goes in before any session exists, so the lines of the start-up itself are kept
    // too.
    void SetUp() override {
        engine::setLogSink([this](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
    }
    // The session ends while the sink still stands, so lines logged during closing reach the
    // vector. The sink captures this fixture and has to be replaced before the fixture dies.
    void TearDown() override {
        session.reset();
        engine::setLogSink({});
    }
    // For a second start in one test, call session.reset() first. make_unique builds the new
    // session before the assignment destroys the old one, and the old one's end() would then tear
    // down the global services the new one had just installed.
    void start(bool hostMode = false) {
        session = std::make_unique<GameSession>(tmp.path(), "linux", hostMode);
    }
    // Index of the first line holding the text, or -1 when there is none. A later repeat of the
    // same text is not seen, so order checks compare first appearances.
    [[nodiscard]] int lineOf(const std::string& text) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos)
                return static_cast<int>(i);
        return -1;
    }
    // The function ids in the order of the message list; an entry without one counts as 0.
    [[nodiscard]] std::vector<int> requests() const {
        std::vector<int> ids;
        for (const auto& e : core::G().https->msglist())
            ids.push_back(e.data.value("function_id", 0));
        return ids;
    }

    engine::test::TempDir tmp;
    std::vector<std::string> lines;
    std::unique_ptr<GameSession> session;
};

}  // namespace

TEST_F(InitTest, EntryRunsInOrderAndShowsTheMap) {
    start();
    const std::string rule(59, '=');
    const int banner = lineOf("LOAD QUILLORY_PIM FRAMEWORK");
    // The line before the banner is read below, so index 0 is refused as well as the -1 of a
    // missing banner.
    ASSERT_GE(banner, 1);
    EXPECT_EQ(lines[banner], std::string(14, ' ') + "LOAD QUILLORY_PIM FRAMEWORK");
    EXPECT_EQ(lines[banner - 1], rule);
    EXPECT_EQ(lines[banner + 1], rule);
    const char* order[] = {"pimberly.data.info.PimPlayer",    "pimberly.global.PimMusic",
                           "pimberly.global.PimGlobal",       "pimberly.data.sys.PimTemp",
                           "pimberly.manager.PimTimeManager", "pimberly.station.StationMsg"};
    // Each module's line must come strictly after the one before it, the first after the banner. A
    // module that was not loaded gives -1 and fails the comparison.
    int last = banner;
    for (const char* m : order) {
        const int at = lineOf(std::string("引用 ［PIM->mode］ : ") + m + ", time:[");
        EXPECT_GT(at, last) << m;
        last = at;
    }
    auto& g = core::G();
    EXPECT_EQ(g.GAME_SERVER_ID, 2);
    EXPECT_FLOAT_EQ(engine::Audio::instance().musicVolume(), 0.2f);
    ASSERT_TRUE(pim::P().PimPlayer);
    EXPECT_EQ(g.userData["PimData"].size(), 15u);
    // Off the phones the first scene is the title, or the map where there is no title yet.
    auto* first = engine::Director::instance().getRunningScene();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->getName() == "MainScenes" || dynamic_cast<pim::MapScene*>(first)) << first->getName();
    // The click hook only logs.
    ASSERT_TRUE(g.ButtonEffect->buttonMusicFun);
    g.ButtonEffect->buttonMusicFun();
    EXPECT_GE(lineOf("播放点击音效"), 0);
}

TEST_F(InitTest, RequirePMRecordsFirstLoadsOnly) {
    start();
    auto& modules = core::G().modules;
    // Both factories share this counter, so it shows each run: 1 after test.a, 2 after the plain
    // load of test.b, 3 after the reload of test.a.
    int made = 0;
    modules.registerModule("test.a", [&] { return std::any(++made); });
    modules.registerModule("test.b", [&] { return std::any(++made); });
    auto& record = pim::P().loadedModules;
    // The start-up has filled the record already; emptying it leaves just what the calls below
    // add.
    record.clear();
    pim::requirePM("test.a");
    pim::requirePM("test.a");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(record.count("test.a"), 1u);
    modules.require("test.b");  // the plain loader
    // test.b is loaded by now, so this call runs no factory and adds no entry to the record.
    pim::requirePM("test.b");
    EXPECT_EQ(record.count("test.b"), 0u);
    pim::reloadPM("test.a");
    EXPECT_EQ(made, 3);
    EXPECT_EQ(record.count("test.a"), 1u);
    EXPECT_EQ(pim::requirePM("test.missing"), nullptr);
}

TEST_F(InitTest, HostModeAsksForTheServerCopyAndSendsTheRecordWhenLeaving) {
    // A first run leaves a saved record holding the host's login.
    start();
    core::G().userData["coreUserData"] = {{"userid", 77}, {"loginname", "kid"}};
    // Music is switched off in the system data, not in the player's record; the restart below must
    // carry it over into both IsPlayMusic and the record's isplaymusic_key.
    core::G().userData["sysData"]["yinyue"] = false;
    core::saveUserData();
    // Closed before the next start, so that its clean-up cannot hit the new session's services.
    session.reset();

    start(true);
    auto& g = core::G();
    auto ids = requests();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 30001), ids.end());
    // The request for the server copy must be the last one queued. Its userid 77 can come from
    // nowhere but the file saved by the first run.
    const auto& get = g.https->msglist().back();
    EXPECT_EQ(get.data, Json({{"function_id", 30001}, {"userid", 77}, {"gameid", 2}}));
    EXPECT_EQ(get.url.find("/quillory/s/Quillory") != std::string::npos, true);
    EXPECT_FALSE(pim::P().PimPlayer->IsPlayMusic);
    EXPECT_EQ(g.userData["PimData"]["isplaymusic_key"], false);

    pim::P().PimPlayer->OnFirst = true;
    pim::P().PimPlayer->saveValues();
    // A copy, not a reference: it is compared with the request and with the user data after the
    // clean-up has run.
    const Json sent = g.userData["PimData"];
    pim::cleanPimFrame();
    const auto& save = g.https->msglist().back();
    EXPECT_EQ(save.data["function_id"], 30000);
    EXPECT_EQ(save.data["data"], sent);
    EXPECT_FALSE(pim::P().PimPlayer);
    EXPECT_FALSE(g.GlobalClient->ispiminit);
    EXPECT_FALSE(pim::P().stationMsg);
    // The audio front outlives the clean-up, while the player record and the station messages go.
    EXPECT_TRUE(pim::P().PimMusic);
    EXPECT_TRUE(pim::P().loadedModules.empty());
    // The entry module has to be unloaded too, or the require at the end would find it loaded and
    // not run it again.
    EXPECT_FALSE(g.modules.isLoaded("pimberly.init"));
    EXPECT_FALSE(g.modules.isLoaded("pimberly.data.info.PimPlayer"));
    EXPECT_GE(lineOf("CLEAN QUILLORY_PIM FRAMEWORK"), 0);
    // The map's exit afterwards finds no record and stores nothing.
    engine::Director::instance().replaceScene(engine::Scene::create());
    // The scene change takes effect in this tick, which is when the map exits.
    GameSession::frames(1);
    EXPECT_EQ(g.userData["PimData"], sent);
    // Entering again rebuilds the game from the record.
    g.modules.require("pimberly.init");
    ASSERT_TRUE(pim::P().PimPlayer);
    EXPECT_TRUE(pim::P().PimPlayer->OnFirst);
}

TEST_F(InitTest, HostBackButtonLeavesTheGameAndTheMapStoresNothingAfter) {
    start(true);
    pim::P().PimPlayer->OnFirst = true;  // no guide bubble over the button
    pim::MapScene* map = GameSession::toMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getBackButton(), nullptr);
    // The host's game centre, as the host registers it.
    auto& g = core::G();
    // std::any keeps the exact type it is given, so the lambda is wrapped as a GameCenterFactory
    // first; stored bare, it would not match a cast to that type.
    g.modules.registerModule("host.GameCenter", [] {
        return std::any(core::GlobalClient::GameCenterFactory([] {
            auto scene = engine::Scene::create();
            scene->setName("GameCenter");
            return scene;
        }));
    });
    g.GlobalClient->setGameCenterScene("host.GameCenter");
    pim::P().PimPlayer->mapNodePosX = -300;
    pim::P().PimPlayer->saveValues();
    // Moved after the save on purpose: the record says -300 and the scroll -900, so an exit that
    // stored the offset would show in the last check.
    map->getScroll()->setInnerContainerPosition({-900, 0});
    // Something must be playing, or the empty music name after the tap would prove nothing.
    GameSession::audio().playMusic("music/mapmusic.mp3", true);
    engine::TouchDispatcher touches;
    touches.touchBegan(map, {120, 668});
    touches.touchEnded({120, 668});
    // Time-played report and clean-up now; the host's scene takes over at the next frame.
    const int report = lineOf("小游戏统计:[登录]");
    const int clean = lineOf("CLEAN QUILLORY_PIM FRAMEWORK");
    EXPECT_GE(report, 0);
    EXPECT_GT(clean, report);
    // No frame has run since the touch ended, so all of this must have happened inside the
    // button's own handler.
    EXPECT_FALSE(g.GlobalClient->ispiminit);
    EXPECT_EQ(GameSession::audio().currentMusic(), "");
    EXPECT_FALSE(pim::P().PimPlayer);
    GameSession::frames(1);
    ASSERT_NE(engine::Director::instance().getRunningScene(), nullptr);
    EXPECT_EQ(engine::Director::instance().getRunningScene()->getName(), "GameCenter");
    // The map's exit found no record: the offset stored before stays.
    EXPECT_EQ(g.userData["PimData"]["mapNodePosX_key"], -300);
}
