// The saved record: round trip, defaults, damaged files, the file's contents, reply copies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../StartupFixture.h"
#include "core/data/UserData.h"
#include "core/data/UserDataCoder.h"
#include "core/global/CoreGlobal.h"
#include "core/manager/MessageManager.h"
#include "engine/store/SavedStateStore.h"

namespace {

using engine::Json;

class UserDataTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        core::G().message = core::makeService<core::MessageManager>();
        core::openGameState();
    }
    [[nodiscard]] std::string path() const { return core::G().gameState->fullPath(); }
    [[nodiscard]] std::string fileText() const {
        std::ifstream in(path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void writeFile(const std::string& bytes) const {
        std::filesystem::create_directories(std::filesystem::path(path()).parent_path());
        std::ofstream(path(), std::ios::binary) << bytes;
    }
    static Json defaults() {
        return {{"yinxiao", true}, {"yinyue", true},    {"xiaoxi", true},
                {"tixinIndex", 1}, {"yinxiaoNum", 100}, {"yinyueNum", 50}};
    }
    // Loads again as a fresh start does.
    static void restart() {
        core::G().userData = Json::object();
        core::openGameState();
        core::initUserData();
    }
};

TEST_F(UserDataTest, FirstStartHasTheDefaultsInOrderAndNoGameRecord) {
    core::initUserData();
    const Json& sys = core::G().userData["sysData"];
    EXPECT_EQ(sys, defaults());
    std::vector<std::string> order;
    for (const auto& [k, v] : sys.items())
        order.push_back(k);
    EXPECT_EQ(order, (std::vector<std::string>{"yinxiao", "yinyue", "xiaoxi", "tixinIndex", "yinxiaoNum",
                                               "yinyueNum"}));
    EXPECT_FALSE(core::G().userData.contains("PimData"));
    EXPECT_FALSE(std::filesystem::exists(path()));  // nothing saved at start
    EXPECT_FALSE(logged("error "));                 // a first start is no error
}

TEST_F(UserDataTest, RoundTripKeepsEverythingAndTheFileIsNotClear) {
    core::initUserData();
    auto& u = core::G().userData;
    u["sysData"]["yinyue"] = false;
    u["sysData"]["yinyueNum"] = 0;
    u["PimData"] = {
        {"名字", "小熊 bear"}, {"Levs_key", {{{"cards", {true, false, nullptr}}}}}, {"zero", 0}, {"f", 0.25}};
    const Json saved = u;
    ASSERT_TRUE(core::saveUserData());

    const std::string text = fileText();
    EXPECT_EQ(text.find("小熊"), std::string::npos);
    EXPECT_EQ(text.find("Levs_key"), std::string::npos);
    EXPECT_EQ(text.find("yinyue"), std::string::npos);

    restart();
    EXPECT_EQ(core::G().userData, saved);
    EXPECT_EQ(core::G().userData["sysData"]["yinyue"], false);
    EXPECT_EQ(core::G().userData["sysData"]["yinyueNum"], 0);
}

// A saved file whose envelope holds another "format".
std::string withFormat(const std::string& file, const Json& format) {
    Json envelope = Json::parse(file);
    envelope["format"] = format;
    return envelope.dump();
}

// A record of `depth` levels: a record holding a list of lists.
Json nested(std::size_t depth) {
    std::string text = "{\"deep\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    return Json::parse(text);
}

TEST_F(UserDataTest, DamagedFilesGiveAnEmptyRecordWithDefaults) {
    // A good file under another key, to cut and to misread.
    core::initUserData();
    core::G().userData["PimData"] = {{"x", 1}};
    ASSERT_TRUE(core::saveUserData());
    const std::string good = fileText();

    struct Row {
        const char* what;
        std::string bytes;
    };
    const std::vector<Row> rows = {
        {"zero bytes", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"garbage", "\x01\x02 not a save file"},
        {"clear JSON", R"({"sysData":{"yinyue":false}})"},
        // The envelope's format tag of another kind: reading it as a text would throw.
        {"format a number", withFormat(good, 1)},
        {"format null", withFormat(good, nullptr)},
        {"format a list", withFormat(good, Json::array())},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        writeFile(row.bytes);
        lines.clear();
        restart();
        EXPECT_EQ(core::G().userData, Json({{"sysData", defaults()}}));
        EXPECT_TRUE(logged("error ")) << "the store's code is logged";
    }

    // Written under another key: the envelope's digest or the cipher refuses it.
    writeFile(good);
    core::G().xxteaKey = "otherkey1234";
    restart();
    EXPECT_EQ(core::G().userData, Json({{"sysData", defaults()}}));
    // The next save replaces the unreadable file.
    ASSERT_TRUE(core::saveUserData());
    restart();
    EXPECT_EQ(core::G().userData, Json({{"sysData", defaults()}}));
}

TEST_F(UserDataTest, CoderRefusesWhatIsNotItsOwn) {
    const std::string key = "abcdefghijkl";
    auto record = core::UserDataCoder::save({{"a", "b"}}, key);
    ASSERT_TRUE(record);
    EXPECT_EQ(core::UserDataCoder::load(*record, key), Json({{"a", "b"}}));
    EXPECT_FALSE(core::UserDataCoder::load(*record, "zzzzzzzzzzzz"));
    EXPECT_FALSE(core::UserDataCoder::load(Json{{"data", "!!"}}, key));
    EXPECT_FALSE(core::UserDataCoder::load(Json{{"other", 1}}, key));
    EXPECT_FALSE(
        core::UserDataCoder::load(*core::UserDataCoder::save(Json::array({1}), key), key));  // not a record
}

// The reader takes 512 levels: a record that deep is saved and read back; one level more would be
// lost at the next start, so it is not saved and the file keeps the last record that reads back.
TEST_F(UserDataTest, ARecordTooDeepToReadBackIsNotSavedAndTheOldFileStays) {
    core::initUserData();
    core::G().userData["PimData"] = nested(engine::kMaxJsonDepth - 1);  // 512 levels in all
    ASSERT_TRUE(core::saveUserData());
    const Json deepest = core::G().userData;
    restart();
    EXPECT_EQ(core::G().userData, deepest);

    core::G().userData["PimData"] = nested(engine::kMaxJsonDepth);
    EXPECT_FALSE(core::saveUserData());
    EXPECT_TRUE(logged("could not be read back; not saved"));
    restart();
    EXPECT_EQ(core::G().userData, deepest);
    EXPECT_FALSE(logged("decode_failed"));
}

TEST_F(UserDataTest, PasswordStaysInMemoryOnly) {
    core::initUserData();
    core::G().userData["coreUserData"] = {{"userid", "42"}, {"loginname", "kid"}, {"password", "hunter2-pw"}};
    ASSERT_TRUE(core::saveUserData());
    EXPECT_EQ(core::G().userData["coreUserData"]["password"], "hunter2-pw");
    restart();
    EXPECT_EQ(core::G().userData["coreUserData"], Json({{"userid", "42"}, {"loginname", "kid"}}));
}

TEST_F(UserDataTest, SaveWithATypeAnnouncesIt) {
    core::initUserData();
    std::vector<Json> heard;
    int me = 0;
    core::G().message->addMessage(&me, core::CoreMesgType::clientSaveData, "f", [&](const Json& m) {
        EXPECT_TRUE(std::filesystem::exists(path()));  // after the write
        heard.push_back(m);
    });
    core::saveUserData();
    EXPECT_TRUE(heard.empty());
    core::saveUserData("x");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]["type"], "x");
}

TEST_F(UserDataTest, RepliesAreCopiedWithoutIdAndResult) {
    core::initUserData();
    Json target = {{"keep", 1}, {"over", "old"}};
    core::protocol2data(target, {{"function_id", 30001}, {"result", 0}, {"over", "new"}, {"add", true}});
    EXPECT_EQ(target, Json({{"keep", 1}, {"over", "new"}, {"add", true}}));
    EXPECT_TRUE(logged("<<<转换>>>key:[over]"));
    EXPECT_TRUE(std::filesystem::exists(path()));

    core::protocol2dataByPID(target, {{"function_id", 1}, {"v", 2}}, 30001);
    EXPECT_EQ(target["30001"], Json({{"v", 2}}));
    EXPECT_TRUE(logged("<<<转换PID:[30001]>>>key:[v]"));

    const Json before = target;
    core::protocol2dataByPID(target, {{"v", 3}}, Json());
    EXPECT_EQ(target, before);
    EXPECT_TRUE(logged("协议ID,不能为空"));
}

}  // namespace
