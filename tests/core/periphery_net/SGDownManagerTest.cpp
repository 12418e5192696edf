/*
 * Runs the game file downloader against an HTTP server in the same process and a cache in the temp
 * folder. pushConfig asks for a manifest, which lists files with their MD5 digests. Files that are
 * missing or differ are fetched into cache/pim, and the run ends with checkFileOk or
 * checkFileError on the bus, with checkFileIng telling the progress in between. The requests
 * advance only while the HTTP client is polled, so a test has to poll until the end message comes.
 */
#include "core/manager/SGDownManager.h"

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "NetFixture.h"
#include "SgFileServer.h"
#include "core/global/CoreGlobal.h"
#include "engine/data/Md5.h"
#include "engine/net/HttpClient.h"

namespace {

class SGDownManagerTest : public NetFixture {
protected:
    void SetUp() override {
        // The base resets the globals, so the cache path has to be set after it. It installs no
        // HTTP client, which is why this fixture installs one and resets it.
        NetFixture::SetUp();
        engine::HttpClient::install(std::make_unique<engine::HttpClient>());
        core::G().device_cachepath = tmp / "cache/";
        for (const char* name : {core::CoreMesgType::checkFileOk, core::CoreMesgType::checkFileIng,
                                 core::CoreMesgType::checkFileError})
            listen(name);
    }
    // A new server, downloader and cache for the next case of a table.
    void fresh() {
        // The downloader goes before the HTTP client it works with. The new server has a base
        // address of its own, so config() and the manifest have to be made after this call.
        down.reset();
        engine::HttpClient::install(std::make_unique<engine::HttpClient>());
        server = std::make_unique<SgFileServer>();
        down = std::make_unique<core::SGDownManager>();
        heard.clear();
        std::filesystem::remove_all(tmp / "cache");
    }
    void TearDown() override {
        // The downloader first, while the client and the base's services still exist.
        down.reset();
        engine::HttpClient::reset();
        NetFixture::TearDown();
    }

    [[nodiscard]] engine::Json config() const {
        // The server path has no slash at its end here, while the one in the manifest has.
        return {{"gameName", "pim"}, {"filePath", "shell.json"}, {"serverPath", server->base() + "/sg"}};
    }
    // The manifest on the server, listing the files by key with their digests.
    void putManifest(const std::map<std::string, std::string>& listed,
                     const engine::Json& assets = {{"img", "image"}, {"root", ""}}) {
        engine::Json she = engine::Json::object();
        // A key is the folder's key, an underscore and the file name; assets turns the folder's
        // key into a path. Here "img" stands for image and "root" for the game's own folder.
        // Listing a file does not put it on the server, so a test has to do that itself.
        for (const auto& [key, content] : listed)
            she[key] = {{"c", engine::md5Hex(content)}};
        putManifestJson({{"she", she},
                         {"assetsPath", assets},
                         {"serverPath", server->base() + "/sg/"},
                         {"gameName", "pim"}});
    }
    void putManifestJson(const engine::Json& shell) {
        server->put("pim/android/shell.json", engine::encodeJson(shell));
    }

    // Polls the HTTP client until the condition holds, for at most five seconds.
    bool pollUntil(const std::function<bool()>& done) {
        // Real time, unlike the virtual ticks of the socket tests, because the server answers on
        // its own clock.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine::HttpClient::instance().poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    bool ended() const {
        // Either end counts, so the test has to check afterwards which one came.
        return !heardOf(core::CoreMesgType::checkFileOk).empty() ||
               !heardOf(core::CoreMesgType::checkFileError).empty();
    }
    [[nodiscard]] std::string cached(const std::string& rel) const {
        std::ifstream in(tmp / ("cache/pim/" + rel), std::ios::binary);
        // A file that cannot be opened gives "<missing>", which tells it apart from an empty one.
        return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<missing>";
    }

    std::unique_ptr<SgFileServer> server = std::make_unique<SgFileServer>();
    std::unique_ptr<core::SGDownManager> down = std::make_unique<core::SGDownManager>();
};

TEST_F(SGDownManagerTest, MissingAndChangedFilesAreFetchedUnchangedOnesLeft) {
    server->put("pim/android/image/a_b.png", "picture");  // the key img_a_b.png: folder img, file a_b.png
    server->put("pim/android/image/old.png", "new bytes");
    // The folder for "root" is empty, which leaves two slashes in the URL. On disk the file lies
    // directly in cache/pim.
    server->put("pim/android//pim.zip", "archive");
    server->put("pim/android/image/same.png", "same");
    putManifest({{"img_a_b.png", "picture"},
                 {"img_old.png", "new bytes"},
                 {"root_pim.zip", "archive"},
                 {"img_same.png", "same"}});
    writeFile("cache/pim/image/old.png", "old bytes");
    // Its digest already matches the manifest, so three of the four listed files remain to be
    // fetched.
    writeFile("cache/pim/image/same.png", "same");

    EXPECT_TRUE(down->pushConfig(config()));
    EXPECT_TRUE(down->checkising("pim"));
    ASSERT_TRUE(pollUntil([&] { return ended(); }));

    EXPECT_EQ(heardOf(core::CoreMesgType::checkFileOk).size(), 1u);
    EXPECT_EQ(cached("image/a_b.png"), "picture");
    EXPECT_EQ(cached("image/old.png"), "new bytes");
    EXPECT_EQ(cached("pim.zip"), "archive");
    EXPECT_EQ(server->hitsOf("pim/android/image/same.png"), 0) << "unchanged: not fetched";
    EXPECT_EQ(server->hitsOf("pim/android/shell.json"), 1);

    std::vector<std::pair<int, int>> progress;
    for (const auto& m : heardOf(core::CoreMesgType::checkFileIng))
        progress.emplace_back(m["config"]["current"], m["config"]["maxValue"]);
    // First the manifest, with nothing counted yet, then one message as each of the three files
    // begins. There is no {3, 3}: the end is told by checkFileOk.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 0}, {0, 3}, {1, 3}, {2, 3}}));
    EXPECT_FALSE(down->checkising("pim"));
    EXPECT_EQ(down->getPercent("pim"), std::make_pair(100, 100));
    EXPECT_EQ(down->checkedDigest("pim", "pim.zip"), engine::md5Hex("archive"));
    EXPECT_EQ(down->checkedDigest("pim", "image/same.png"), engine::md5Hex("same"));

    // A finished game answers at once and fetches nothing more.
    const int hits = server->allHits();
    // False means that no run was started, though checkFileOk is sent once more.
    EXPECT_FALSE(down->pushConfig(config()));
    EXPECT_EQ(heardOf(core::CoreMesgType::checkFileOk).size(), 2u);
    EXPECT_TRUE(logged("当前已经检测过，那么就直接进去:[pim]"));
    EXPECT_EQ(server->allHits(), hits);
}

TEST_F(SGDownManagerTest, ASlowFileThatKeepsComingIsFetchedOnce) {
    // Longer in all than the time-out, but never that long without a byte.
    const std::string archive(240, 'z');
    server->put("pim/android//pim.zip", archive);
    server->pace("pim/android//pim.zip", 20, std::chrono::milliseconds(100));
    putManifest({{"root_pim.zip", archive}});
    // The pieces come 100 ms apart, well within 0.5 s, so the time-out must run from the last byte
    // received and not from the start of the request.
    down->setFetchTimeout(0.5);
    EXPECT_TRUE(down->pushConfig(config()));
    ASSERT_TRUE(pollUntil([&] { return ended(); }));
    EXPECT_EQ(heardOf(core::CoreMesgType::checkFileOk).size(), 1u);
    EXPECT_EQ(cached("pim.zip"), archive);
    EXPECT_EQ(server->hitsOf("pim/android//pim.zip"), 1) << "cut and fetched again";
}

TEST_F(SGDownManagerTest, NamesThatAreNoPlainUrlTextAreFetchedAsThemselves) {
    // Sent as they are, these names would change the URL: in "#1.png" the # starts a fragment, and
    // the server would be asked for the folder alone. They have to be escaped for the request, yet
    // the cache must hold the plain name.
    const std::map<std::string, std::string> names = {
        {"img_a b.png", "a b.png"},   {"img_#1.png", "#1.png"},        {"img_what?.png", "what?.png"},
        {"img_100%.png", "100%.png"}, {"deep_c+d&e.png", "c+d&e.png"}, {"img_小熊.png", "小熊.png"}};
    std::map<std::string, std::string> listed;
    for (const auto& [key, file] : names) {
        // The second folder has a space and a # as well, so the folder part of the URL needs the
        // same care, and it is two levels deep.
        const std::string folder = key.rfind("deep_", 0) == 0 ? "my dir/sub#2" : "image";
        server->put("pim/android/" + folder + "/" + file, "bytes of " + file);
        listed[key] = "bytes of " + file;
    }
    putManifest(listed, {{"img", "image"}, {"deep", "my dir/sub#2"}});
    EXPECT_TRUE(down->pushConfig(config()));
    ASSERT_TRUE(pollUntil([&] { return ended(); })) << "every file fetched, none retried for ever";
    EXPECT_EQ(heardOf(core::CoreMesgType::checkFileOk).size(), 1u);
    for (const auto& [key, file] : names) {
        const std::string folder = key.rfind("deep_", 0) == 0 ? "my dir/sub#2" : "image";
        SCOPED_TRACE(file);
        EXPECT_EQ(cached(folder + "/" + file), "bytes of " + file);
        EXPECT_EQ(server->hitsOf("pim/android/" + folder + "/" + file), 1);
    }
}
TEST_F(SGDownManagerTest, FailedOrCorruptFetchesAreFetchedAgain) {
    // A wrong status shows the failure by itself. With 200 only the digest can tell that the bytes
    // are wrong, so it must be checked before the file counts as done.
    for (int status : {404, 200 /* wrong bytes */}) {
        SCOPED_TRACE(status);
        fresh();
        server->put("pim/android/image/a.png", "good");
        server->failFirst("pim/android/image/a.png", status, 2);
        putManifest({{"img_a.png", "good"}});
        ASSERT_TRUE(down->pushConfig(config()));
        ASSERT_TRUE(pollUntil([&] { return ended(); }));
        EXPECT_EQ(heardOf(core::CoreMesgType::checkFileOk).size(), 1u);
        // Two failures and then the good answer.
        EXPECT_EQ(server->hitsOf("pim/android/image/a.png"), 3);
        EXPECT_EQ(cached("image/a.png"), "good");
        EXPECT_TRUE(logged("文件[a.png]下载失败"));
    }
}

TEST_F(SGDownManagerTest, UnsafeOrBrokenManifestsAreRefusedBeforeAnyFileIsFetched) {
    // Each manifest breaks one rule. The key is split at its first underscore:
    // "img_../../../evil.txt" gives the file "../../../evil.txt", "zzz" has no entry in
    // assetsPath, and "plain" cannot be split. Folder and file are both tested, since either could
    // lead out of the cache.
    const std::vector<std::pair<std::string, engine::Json>> cases = {
        {"absolute folder", {{"she", {{"img_a.png", {{"c", "x"}}}}}, {"assetsPath", {{"img", "/tmp/evil"}}}}},
        {"folder climbing out",
         {{"she", {{"img_a.png", {{"c", "x"}}}}}, {"assetsPath", {{"img", "../../evil"}}}}},
        {"file climbing out",
         {{"she", {{"img_../../../evil.txt", {{"c", "x"}}}}}, {"assetsPath", {{"img", "image"}}}}},
        {"absolute file", {{"she", {{"img_/tmp/evil.txt", {{"c", "x"}}}}}, {"assetsPath", {{"img", ""}}}}},
        {"unknown folder key", {{"she", {{"zzz_a.png", {{"c", "x"}}}}}, {"assetsPath", {{"img", "image"}}}}},
        {"key without folder", {{"she", {{"plain", {{"c", "x"}}}}}, {"assetsPath", {{"img", "image"}}}}},
        {"no she", {{"assetsPath", {{"img", "image"}}}}},
    };
    for (const auto& [what, shell] : cases) {
        SCOPED_TRACE(what);
        fresh();
        engine::Json full = shell;
        // The rest of the manifest is made valid, so the one broken part is what causes the
        // refusal.
        full["serverPath"] = server->base() + "/sg/";
        full["gameName"] = "pim";
        putManifestJson(full);
        // True, because the faults show only once the manifest has arrived.
        ASSERT_TRUE(down->pushConfig(config()));
        ASSERT_TRUE(pollUntil([&] { return ended(); }));
        EXPECT_EQ(heardOf(core::CoreMesgType::checkFileError).size(), 1u);
        EXPECT_TRUE(heardOf(core::CoreMesgType::checkFileOk).empty());
        EXPECT_EQ(server->allHits(), 1) << "only the manifest";
        EXPECT_FALSE(std::filesystem::exists(tmp / "evil.txt"));
        EXPECT_FALSE(std::filesystem::exists("/tmp/evil.txt"));
        EXPECT_EQ(down->entry("pim"), nullptr) << "forgotten: a new push starts again";
    }
    fresh();
    server->put("pim/android/shell.json", "return { she = {} }");  // script, not data
    ASSERT_TRUE(down->pushConfig(config()));
    ASSERT_TRUE(pollUntil([&] { return ended(); }));
    EXPECT_EQ(heardOf(core::CoreMesgType::checkFileError).size(), 1u);
}

TEST_F(SGDownManagerTest, UnsafeNamesInTheConfigurationAreRefused) {
    for (const char* name : {"", "../up", "a/b", ".."}) {
        auto c = config();
        c["gameName"] = name;
        // These names would become a folder of the cache, so the push is turned down before any
        // request.
        EXPECT_FALSE(down->pushConfig(c)) << name;
    }
    auto c = config();
    c["filePath"] = "../shell.json";
    EXPECT_TRUE(down->pushConfig(c));
    // Counted over the whole test: the four names refused above send no message, while the bad
    // file path sends one at once, without a poll, although that push returns true.
    EXPECT_EQ(heardOf(core::CoreMesgType::checkFileError).size(), 1u);
    EXPECT_EQ(server->allHits(), 0);
}

TEST_F(SGDownManagerTest, EmptyListEndsAtOnceAndPushesFollowTheRegistry) {
    putManifest({});
    ASSERT_TRUE(down->pushConfig(config()));
    // The first run is still waiting for its manifest, so a second push for the same game starts
    // nothing.
    EXPECT_FALSE(down->pushConfig(config()));
    EXPECT_TRUE(logged("正在检测中:[pim]"));
    ASSERT_TRUE(pollUntil([&] { return ended(); }));
    EXPECT_EQ(heardOf(core::CoreMesgType::checkFileIng).size(), 1u) << "the manifest alone";
    EXPECT_EQ(cached("shell.json").substr(0, 1), "{");

    // Without this the finished game would answer at once from the registry; once it is forgotten,
    // the manifest is fetched a second time.
    down->removeConfig("pim");
    EXPECT_TRUE(down->pushConfig(config()));
    // Counts to two, because ended() already holds from the first run.
    ASSERT_TRUE(pollUntil([&] { return heardOf(core::CoreMesgType::checkFileOk).size() == 2; }));
    EXPECT_EQ(server->hitsOf("pim/android/shell.json"), 2);
}

TEST_F(SGDownManagerTest, StopLetsTheFetchInFlightLandAndNothingFollows) {
    server->put("pim/android/image/a.png", "a");
    putManifest({{"img_a.png", "a"}});
    ASSERT_TRUE(down->pushConfig(config()));
    // Stops the run while the manifest is being fetched. It is still written to the cache, but the
    // file it lists is never asked for.
    down->cleanDownList();
    // No message marks the end of a stopped run, so the test waits for the file itself.
    ASSERT_TRUE(pollUntil([&] { return cached("shell.json") != "<missing>"; }));
    // More polls, so that a request or message that should not follow has a chance to show.
    for (int i = 0; i < 20; ++i)
        engine::HttpClient::instance().poll();
    EXPECT_FALSE(ended());
    EXPECT_EQ(server->hitsOf("pim/android/image/a.png"), 0);
}

TEST_F(SGDownManagerTest, WriteFailureOfAStoppedRunAsksNobody) {
    putManifest({});
    // With a plain file in its place the game folder cannot be made, so writing the manifest
    // fails.
    writeFile("cache/pim", "a file where the game folder should be");
    ASSERT_TRUE(down->pushConfig(config()));
    down->cleanDownList();
    ASSERT_TRUE(pollUntil([&] { return logged("SGDown:写入文件失败"); }));
    for (int i = 0; i < 20; ++i)
        engine::HttpClient::instance().poll();
    EXPECT_FALSE(engine::Device::instance().hasPendingAlert());
    // Looks at the shown alerts too, not just at a pending one.
    EXPECT_TRUE(engine::Device::instance().shownAlerts().empty());
    EXPECT_FALSE(ended());
    EXPECT_TRUE(heardOf(core::CoreMesgType::checkFileError).empty());
}

TEST_F(SGDownManagerTest, WriteFailureAsksTheUserThenReportsTheError) {
    server->put("pim/android/image/a.png", "a");
    putManifest({{"img_a.png", "a"}});
    // Blocks only the image folder: the manifest can be written, and the failure comes with a.png.
    writeFile("cache/pim/image", "a file where the folder should be");
    ASSERT_TRUE(down->pushConfig(config()));
    ASSERT_TRUE(pollUntil([&] { return engine::Device::instance().hasPendingAlert(); }));
    const auto& alert = engine::Device::instance().shownAlerts().back();
    EXPECT_EQ(alert.title, "提示");
    EXPECT_EQ(alert.message, "小游戏进入失败,请检查存储空间是否足够[或重启游戏试试]");
    EXPECT_EQ(alert.buttons, std::vector<std::string>{"OK"});
    // The error is held back until the user has answered the alert.
    EXPECT_FALSE(ended());
    ASSERT_TRUE(engine::Device::instance().answerPendingAlert(1));
    EXPECT_EQ(heardOf(core::CoreMesgType::checkFileError).size(), 1u);
    EXPECT_EQ(down->entry("pim"), nullptr);
}

}  // namespace

namespace {

TEST_F(SGDownManagerTest, ManifestInASubfolderIsWrittenThere) {
    // Nothing is listed, so the run ends as soon as the manifest is stored. putManifestJson cannot
    // be used here, since it puts the manifest directly under pim/android.
    engine::Json shell = {{"she", engine::Json::object()},
                          {"assetsPath", engine::Json::object()},
                          {"serverPath", server->base() + "/sg/"},
                          {"gameName", "pim"}};
    server->put("pim/android/conf/shell.json", engine::encodeJson(shell));
    auto c = config();
    c["filePath"] = "conf/shell.json";
    ASSERT_TRUE(down->pushConfig(c));
    ASSERT_TRUE(pollUntil([&] { return ended(); }));
    EXPECT_EQ(heardOf(core::CoreMesgType::checkFileOk).size(), 1u);
    // The conf folder does not exist in the cache beforehand, so it has to be made for the
    // manifest.
    EXPECT_EQ(cached("conf/shell.json").substr(0, 1), "{");
}

}  // namespace
