// The whole road of a host-mode game's data through the client and the local game server:
// saved (30000), fetched back (30001) in one session, the server's time reaching the clock,
// and the data surviving a restart of a server that keeps a file.
#include <gtest/gtest.h>

#include <fstream>

#include "../../engine/filesystem/TempDir.h"
#include "BodyLimitFixture.h"
#include "core/manager/TimerManager.h"
#include "core/station/StationMsg.h"
#include "tools/gameserver/GameServer.h"
#include "tools/gameserver/Sessions.h"

namespace {

using engine::Json;

// The game server in a thread of the test, on any free port of 127.0.0.1.
class RunningServer {
public:
    explicit RunningServer(const std::string& file) : server(file) {
        port = server.bind(0);
        thread = std::thread([this] { server.listen(); });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!server.isRunning() && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
    }
    ~RunningServer() {
        // A connection the transport keeps open would hold a server worker until its time-out.
        engine::HttpClient::install(std::make_unique<engine::HttpClient>());
        server.stop();
        thread.join();
    }
    gameserver::GameServer server;
    int port = -1;
    std::thread thread;
};

class WithGameServer : public BodyLimitFixture {
protected:
    void useServer(RunningServer& s) { core::G().HTTP_SERVER_PORT = s.port; }
    engine::test::TempDir dir;
};

TEST_F(WithGameServer, SavesAndFetchesTheGameDataInOneSession) {
    RunningServer game(dir / "store.json");
    useServer(game);
    // A whole game record is larger than the 8 KB a form body may have by default.
    Json record = {{"OnFirst_key", true}, {"Levs_key", {1, 0, 2}}};
    for (int h = 1; h <= 13; ++h)
        for (int c = 1; c <= 15; ++c)
            record["CardNum_key"].push_back(
                {{"house", h}, {"card", c}, {"learnt", true}, {"note", "学会了"}});
    ASSERT_GT(engine::encodeJson(record).size(), 8192u);
    https().pushData({{"function_id", 30000}, {"userid", 77}, {"gameid", 2}, {"data", record}},
                     core::coreprotocol::smallGameUrl);
    https().pushData({{"function_id", 30001}, {"userid", 77}, {"gameid", 2}},
                     core::coreprotocol::smallGameUrl);
    ASSERT_TRUE(settle());
    ASSERT_EQ(names(), (std::vector<std::string>{"httpData", "httpData"}));
    EXPECT_EQ(heard[0].second, Json({{"function_id", 30000}, {"result", 0}}));
    EXPECT_EQ(heard[1].second["result"], 0);
    EXPECT_EQ(engine::decodeJson(heard[1].second["data"].get<std::string>()), record);
    // One session: the server's cookie came with the first reply and was kept.
    ASSERT_TRUE(core::G().httpCookie);
    EXPECT_TRUE(core::G().httpCookie->contains("JSESSIONID"));

    https().pushData({{"function_id", 30001}, {"userid", 5}, {"gameid", 2}},
                     core::coreprotocol::smallGameUrl);
    ASSERT_TRUE(settle());
    EXPECT_EQ(heard.back().second["data"], "");  // nothing kept for that user
}

TEST_F(WithGameServer, ABodyOverTheLimitIsRefusedAndNothingIsStored) {
    RunningServer game(dir / "store.json");
    expectABodyOverTheLimitRefused(game.port, [&] { return game.server.stored("77", "2"); });
}

TEST_F(WithGameServer, TheServersTimeReachesTheClock) {
    RunningServer game("");
    useServer(game);
    core::G().coreStation = core::makeService<core::StationMsg>();
    core::G().coreStation->init();
    https();
    core::G().TimerManager = core::makeService<core::TimerManager>();
    core::G().TimerManager->init();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(core::G().TimerManager->hasServerTime());
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    EXPECT_NEAR(static_cast<double>(core::G().TimerManager->getServerTime()), static_cast<double>(now), 5);
}

TEST_F(WithGameServer, AServerWithAFileKeepsTheDataAcrossARestart) {
    {
        RunningServer first(dir / "store.json");
        useServer(first);
        https().pushData({{"function_id", 30000}, {"userid", 77}, {"gameid", 2}, {"data", "{\"a\":1}"}},
                         core::coreprotocol::smallGameUrl);
        ASSERT_TRUE(settle());
    }
    RunningServer second(dir / "store.json");
    EXPECT_EQ(second.server.stored("77", "2"), "{\"a\":1}");
    // Wrong or missing fields are the server's 1003; a function id that is no number, 1008.
    EXPECT_EQ(second.server.answer("/quillory/s/Quillory", {{"function_id", "30000"}})["result"], 1003);
    EXPECT_EQ(second.server.answer("/quillory/User", {{"function_id", "30001"}})["result"], 1003);
    EXPECT_EQ(second.server.answer("/quillory/User", {{"function_id", "abc"}})["result"], 1008);
}

// Found with a form value of bytes that are not UTF-8: once stored, every write of the store threw,
// and no save of anyone reached the file again.
TEST_F(WithGameServer, ASaveThatIsNotTextIsRefusedAndTheStoreFileStillWritten) {
    {
        RunningServer game(dir / "store.json");
        expectAnUnstorableSaveRefused(game.port,
                                      [&](const char* userid) { return game.server.stored(userid, "2"); });
    }
    RunningServer restarted(dir / "store.json");
    EXPECT_EQ(restarted.server.stored("78", "2"), R"({"a":1})");
    EXPECT_EQ(restarted.server.stored("77", "2"), "");
}

// A store file that does not read (cut short, edited by hand) may hold every user's records: the
// first save after it must not write an empty store over it.
TEST_F(WithGameServer, AStoreFileThatDoesNotReadIsKeptAsideNotOverwritten) {
    const std::string file = dir / "store.json";
    const std::string damaged = R"({"77/2":"{\"a\":1}","78/2":"{\"b)";
    std::ofstream(file) << damaged;
    gameserver::GameServer server(file);
    EXPECT_EQ(server.answer(
                  "/quillory/s/Quillory",
                  {{"function_id", "30000"}, {"userid", "79"}, {"gameid", "2"}, {"data", "{}"}})["result"],
              0);
    std::ifstream aside(file + ".unreadable");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), damaged);
    EXPECT_EQ(gameserver::GameServer(file).stored("79", "2"), "{}");  // saving goes on
}

// Callers that never send their cookie back get a new id each time; the table keeps the newest.
TEST(GameServerSessions, TheTableIsBoundedAndForgetsTheOldestFirst) {
    gameserver::Sessions sessions(3);
    std::vector<std::string> ids;
    for (int i = 0; i < 5; ++i)
        ids.push_back(sessions.issue());
    EXPECT_EQ(sessions.size(), 3u);
    auto cookie = [](const std::string& id) { return "a=b; JSESSIONID=" + id + "; c=d"; };
    EXPECT_FALSE(sessions.known(cookie(ids[0])));
    EXPECT_FALSE(sessions.known(cookie(ids[1])));
    for (int i = 2; i < 5; ++i)
        EXPECT_TRUE(sessions.known(cookie(ids[i]))) << i;
    EXPECT_FALSE(sessions.known(""));
    EXPECT_FALSE(sessions.known("JSESSIONID="));

    gameserver::Sessions full;
    for (std::size_t i = 0; i < gameserver::Sessions::kCapacity + 100; ++i)
        (void)full.issue();
    EXPECT_EQ(full.size(), gameserver::Sessions::kCapacity);
}

}  // namespace
