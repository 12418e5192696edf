/*
 * Checks how the global client moves between the host and a small game: entering, being refused,
 * returning to the game center and resetting for a new login. The fixture runs real engine and
 * core services in a temporary folder, with the local file server as the download source and a
 * recording object in place of the HTTP sender. A test usually downloads an archive, registers the
 * host's and the game's folders, enters the game, and then compares search paths, music, log lines
 * and the mounted archive. The fake start module and the host's callback note what they see when
 * they are called, which makes the order of steps testable.
 */
#include <zip.h>

#include <chrono>
#include <thread>

#include "NetFixture.h"
#include "SgFileServer.h"
#include "core/global/CoreGlobal.h"
#include "core/global/GlobalClient.h"
#include "core/manager/GameAgent.h"
#include "core/manager/MusicManager.h"
#include "core/manager/SGDownManager.h"
#include "core/net/QYHttp.h"
#include "engine/data/Md5.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/HostApplication.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// Keeps the requests instead of sending them.
class RecordingHttp : public core::QYHttp {
public:
    // Nothing is sent and no reply comes, so a test can read the request that backToGameCenter()
    // makes without a server for it.
    void pushData(const engine::Json& data, const std::string& url, bool, bool) override {
        pushed.push_back(data);
    }
    std::vector<engine::Json> pushed;
};

// Builds a zip wholly in memory: libzip writes into a growable buffer source, which is then read
// back as a string.
std::string zipOf(const std::map<std::string, std::string>& entries) {
    std::string bytes;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close() releases the reference that the archive took over; this extra one keeps the
    // source alive so it can be read afterwards.
    zip_source_keep(src);
    zip_t* z = zip_open_from_source(src, ZIP_TRUNCATE, &error);
    // The entry sources point at the map's strings without copying them, so the map must stay
    // unchanged until zip_close() has read them.
    for (const auto& [name, data] : entries)
        zip_file_add(z, name.c_str(), zip_source_buffer(z, data.data(), data.size(), 0), ZIP_FL_ENC_UTF_8);
    zip_close(z);
    zip_source_open(src);
    // The size is found by seeking to the end, and the read needs the position back at the start.
    zip_source_seek(src, 0, SEEK_END);
    bytes.resize(static_cast<std::size_t>(zip_source_tell(src)));
    zip_source_seek(src, 0, SEEK_SET);
    zip_source_read(src, bytes.data(), bytes.size());
    zip_source_close(src);
    // Gives up the extra reference taken above.
    zip_source_free(src);
    return bytes;
}

class SmallGameEntryTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        engine::Director::install(std::make_unique<engine::Director>());
        engine::HostApplication::install(std::make_unique<engine::HostApplication>());
        engine::HttpClient::install(std::make_unique<engine::HttpClient>());
        auto& g = core::G();
        // Downloads land below this folder; the refusal cases write cache/pim/pim.zip directly to
        // imitate or replace one.
        g.device_cachepath = tmp / "cache/";
        g.GlobalClient = core::makeService<core::GlobalClient>();
        g.musicManager = core::makeService<core::MusicManager>();
        g.gameAgent = core::makeService<core::GameAgent>();
        g.sgdownManager = core::makeService<core::SGDownManager>();
        // Registered under the base type, so code reaches it as QYHttp; the cast back to
        // RecordingHttp in the first test relies on this line.
        g.https = core::makeService<core::QYHttp, RecordingHttp>();
        g.IS_PC = false;
        g.userData["sysData"] = {{"yinyue", true}, {"yinyueNum", 50}};
        writeFile("res/m.mp3", "sound");
        for (const char* folder : {"res", "host", "games/pim/res"})
            std::filesystem::create_directories(tmp / folder);
        engine::FileUtils::instance().setSearchPaths({"res/"});

        // Stands in for the game's start module. It reads a file that exists only inside the
        // archive, so startSaw tells whether the archive was already mounted when the module ran.
        g.modules.registerModule("pim.init", [this] {
            ++starts;
            startSaw = engine::FileUtils::instance().getStringFromFile("pim/hello.txt").value_or("<none>");
            return std::any(starts);
        });
        // The module yields a factory, not a scene, so the scene is built when the client calls
        // for it.
        g.modules.registerModule("host.GameCenter", [] {
            return std::any(core::GlobalClient::GameCenterFactory([] {
                auto scene = engine::Scene::create();
                scene->setName("GameCenter");
                return scene;
            }));
        });
        auto host = engine::Scene::create();
        host->setName("Host");
        engine::Director::instance().runWithScene(std::move(host));
        // Takes the search paths at the moment of the call, to show that the host's folders are
        // back by then.
        engine::HostApplication::instance().setEnterPlatToDo([this] { pathsAtEnterPlat = list(); });
    }
    // Undoes SetUp in reverse: the core services go while the engine singletons are still
    // installed.
    void TearDown() override {
        core::resetGlobals();
        engine::HttpClient::reset();
        engine::HostApplication::reset();
        engine::Director::reset();
        NetFixture::TearDown();
    }

    static core::GlobalClient& gc() { return *core::G().GlobalClient; }
    // Cuts the temporary folder's prefix off, so tests can compare short forms such as "host/".
    // Search paths must therefore lie under that folder.
    [[nodiscard]] std::vector<std::string> list() const {
        std::vector<std::string> out;
        for (const auto& p : engine::FileUtils::instance().searchPaths())
            out.push_back(p.substr(tmp.path().size()));
        return out;
    }
    // The host's downloader brings the game's archive in and checks it against the manifest.
    void download(const std::string& archive) {
        // The server looks paths up by exact text, so the double slash has to stay as the
        // downloader requests it.
        server.put("pim/android//pim.zip", archive);
        // The manifest carries the MD5 of these very archive bytes, which is what the downloaded
        // file has to match.
        engine::Json shell = {{"she", {{"root_pim.zip", {{"c", engine::md5Hex(archive)}}}}},
                              {"assetsPath", {{"root", ""}}},
                              {"serverPath", server.base() + "/sg/"},
                              {"gameName", "pim"}};
        server.put("pim/android/shell.json", engine::encodeJson(shell));
        // Listening starts before the request, so the finishing message cannot be missed.
        listen(core::CoreMesgType::checkFileOk);
        ASSERT_TRUE(core::G().sgdownManager->pushConfig(
            {{"gameName", "pim"}, {"filePath", "shell.json"}, {"serverPath", server.base() + "/sg"}}));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Replies are handled when poll() runs on this thread, so the loop must keep polling;
        // after 5 seconds it gives up and the check below fails.
        while (heardOf(core::CoreMesgType::checkFileOk).empty() && std::chrono::steady_clock::now() < until) {
            engine::HttpClient::instance().poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(heardOf(core::CoreMesgType::checkFileOk).size(), 1u);
    }
    // Leaves the search list at res/ and host/. The game's folder is only remembered under its
    // name until the game starts.
    void registerHost() {
        gc().addPlatSearchPath("host/");
        gc().addSmallGamePath("pim", "games/pim/res/");
        gc().setGameCenterScene("host.GameCenter");
    }

    SgFileServer server;
    int starts = 0;
    std::string startSaw;
    std::vector<std::string> pathsAtEnterPlat;
};

// Walks a full round trip: download, enter, enter again, return, and return once more.
TEST_F(SmallGameEntryTest, EnterMountsTheCheckedArchiveAndBackRestoresTheHost) {
    download(zipOf({{"pim/hello.txt", "from the archive"}}));
    registerHost();
    EXPECT_EQ(list(), (std::vector<std::string>{"res/", "host/"}));
    core::G().musicManager->playMusic("m.mp3", true);

    ASSERT_TRUE(gc().enterToSmallGameScene("pim", "pim.init"));
    // Entering swaps the host's folder for the game's, while the base folder stays in front.
    EXPECT_EQ(list(), (std::vector<std::string>{"res/", "games/pim/res/"}));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(startSaw, "from the archive");
    EXPECT_EQ(core::G().musicManager->pmusic(), "");
    EXPECT_EQ(audio->callStrings().back(), "stopMusic");
    EXPECT_TRUE(core::G().gameAgent->smallGameLoginTime().has_value());
    // Entering the game that is already running is allowed and calls its start module a second
    // time.
    ASSERT_TRUE(gc().enterToSmallGameScene("pim", "pim.init"));
    EXPECT_EQ(starts, 2) << "the start module runs anew";

    // Set to another value first, so the 1 seen afterwards must come from the return.
    core::G().GAME_SERVER_ID = 0;
    gc().backToGameCenter();
    EXPECT_EQ(core::G().GAME_SERVER_ID, 1);
    const auto& pushed = static_cast<RecordingHttp&>(*core::G().https).pushed;
    // A single request in total also shows that entering the game twice pushed none.
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0]["function_id"], 30004);
    EXPECT_EQ(pushed[0]["game_id"], 1);
    EXPECT_EQ(pathsAtEnterPlat, (std::vector<std::string>{"res/", "host/"}))
        << "folders back before the host's call";
    EXPECT_FALSE(engine::FileUtils::instance().isFileExist("pim/hello.txt"))
        << "the archive left with the game";
    EXPECT_EQ(gc().hasGameCenter(), std::nullopt);
    // The new scene is only pending after the return; one tick makes it the running scene.
    engine::Director::instance().tick(1.0f / 60);
    EXPECT_EQ(engine::Director::instance().getRunningScene()->getName(), "GameCenter");

    // The registration was forgotten: a second return shows no scene.
    gc().backToGameCenter();
    EXPECT_FALSE(engine::Director::instance().hasPendingScene());
    // The host's callback still runs on the second return, even with no scene to show.
    EXPECT_EQ(engine::HostApplication::instance().enterPlatToDoCalls(), 2);
}

// Runs the refusals one after another on the same fixture. This works because a refused start
// leaves paths, music and mount as they were, so the next case begins from the same state.
TEST_F(SmallGameEntryTest, RefusedStartsChangeNothing) {
    const std::string archive = zipOf({{"pim/hello.txt", "x"}});
    // arrange prepares the files, game and start are the arguments, and line is the log text
    // expected from the refusal.
    struct Case {
        std::string what;
        std::function<void()> arrange;
        std::string game;
        std::string start;
        std::string line;
    };
    // Order matters: the unchecked archive must come before the case that calls download(), since
    // that one gives the downloader a checked archive for pim.
    const std::vector<Case> cases = {
        {"folders never added", [] {}, "other", "pim.init",
         "获取搜索路径失败,当前进入游戏为[other] startFile为[pim.init]"},
        {"no such start module", [] {}, "pim", "pim.none", "小游戏启动模块不存在:[pim.none]"},
        {"archive the downloader never checked", [&] { writeFile("cache/pim/pim.zip", archive); }, "pim",
         "pim.init", "小游戏资源包校验失败"},
        {"archive changed after the check",
         [&] {
             download(archive);
             // The replacement is a valid zip with other content, so the refusal comes from the
             // changed bytes and not from a broken archive.
             writeFile("cache/pim/pim.zip", zipOf({{"pim/hello.txt", "swapped"}}));
         },
         "pim", "pim.init", "小游戏资源包校验失败"},
    };
    registerHost();
    // Music is playing beforehand, so a refusal that came only after stopping it would be noticed.
    core::G().musicManager->playMusic("m.mp3", true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Cleared after arrange, so that log lines from the download or from earlier cases cannot
        // satisfy the check.
        lines.clear();
        EXPECT_FALSE(gc().enterToSmallGameScene(c.game, c.start));
        EXPECT_TRUE(logged(c.line));
        EXPECT_EQ(list(), (std::vector<std::string>{"res/", "host/"}));
        EXPECT_EQ(core::G().musicManager->pmusic(), "m.mp3");
        EXPECT_EQ(starts, 0);
        EXPECT_EQ(gc().mountedArchive(), "");
    }
}

// Covers the folder lists without entering a game: an empty path and a repeated host path are
// logged, and a repeated game path is kept once.
TEST_F(SmallGameEntryTest, HostAndGameFoldersAndTheReLoginReset) {
    gc().addPlatSearchPath("");
    EXPECT_TRUE(logged("GlobalClient:addPlatSearchPath:(path is nil)"));
    gc().addPlatSearchPath("host/");
    gc().addPlatSearchPath("host/");
    EXPECT_TRUE(logged("searchPath已经存在:host/"));
    gc().addSmallGamePath("pim", "games/pim/res/");
    gc().addSmallGamePath("pim", "games/pim/res/");
    EXPECT_EQ(gc().smallGamePaths("pim"), std::vector<std::string>{"games/pim/res/"});
    EXPECT_EQ(list(), (std::vector<std::string>{"res/", "host/"})) << "a game's folders wait for its start";

    // As if a game had been started: its folder on the list, the host's gone, a download on.
    engine::FileUtils::instance().setSearchPaths({"res/", "games/pim/res/"});
    // No poll follows, so the check stays in progress until the reset drops it.
    core::G().sgdownManager->pushConfig(
        {{"gameName", "pim"}, {"filePath", "shell.json"}, {"serverPath", server.base()}});
    ASSERT_TRUE(core::G().sgdownManager->checkising("pim"));
    gc().reLoginReset();
    EXPECT_EQ(list(), (std::vector<std::string>{"res/", "host/"}));
    EXPECT_FALSE(core::G().sgdownManager->checkising("pim"));
    // The reset removes the manager's record of the game as well as its running state.
    EXPECT_EQ(core::G().sgdownManager->entry("pim"), nullptr);
}

// The same reset with a game really entered, so there is a mounted archive to remove.
TEST_F(SmallGameEntryTest, ReLoginResetTakesTheRunningGamesArchiveAway) {
    download(zipOf({{"pim/hello.txt", "from the archive"}}));
    registerHost();
    ASSERT_TRUE(gc().enterToSmallGameScene("pim", "pim.init"));
    // Shows the file is visible first; otherwise its absence after the reset would prove nothing.
    ASSERT_TRUE(engine::FileUtils::instance().isFileExist("pim/hello.txt"));

    gc().reLoginReset();
    EXPECT_EQ(list(), (std::vector<std::string>{"res/", "host/"}));
    EXPECT_EQ(gc().mountedArchive(), "");
    EXPECT_FALSE(engine::FileUtils::instance().isFileExist("pim/hello.txt"))
        << "the game's files leave with its folders";
}

}  // namespace
