// The game's reply station and the server copy of the game record.
#include "pimberly/station/StationMsg.h"

#include "../PimFixture.h"
#include "core/manager/MessageManager.h"

using engine::Json;
using pim::StationMsg;

namespace {

class StationMsgTest : public PimFixture {
protected:
    void SetUp() override {
        PimFixture::SetUp();
        player = &makePlayer();
        station = std::make_unique<StationMsg>(*player);
        station->init();
    }
    void reply(const Json& data) {
        core::G().message->sendMessage(core::MessageManager::msg(
            "httpData", {{"data", {{"function_id", 30001}, {"result", 0}, {"data", data}}}}));
    }
    Json& record() { return core::G().userData["PimData"]; }

    pim::PimPlayer* player = nullptr;
    std::unique_ptr<StationMsg> station;
};

}  // namespace

TEST_F(StationMsgTest, EmptyOrUnusableDataKeepsTheLocalRecord) {
    record()["OnFirst_key"] = true;
    const Json before = record();
    // An empty record written with spaces or a line break (as pretty printers and stored files
    // give it) is as empty as "{}": it holds nothing of the child's progress to replace it with.
    for (Json data : {Json(""), Json("{}"), Json("{ }"), Json("{}\n"), Json(" {\n} "), Json("not json"),
                      Json("[1,2]"), Json(42), Json(nullptr)}) {
        reply(data);
        EXPECT_EQ(record(), before) << data.dump();
    }
    EXPECT_TRUE(logged("获取小游戏数据为空"));
    EXPECT_EQ(saves, 0);
}

TEST_F(StationMsgTest, ServerRecordReplacesTheLocalOneWholeAndFillsDefaults) {
    record()["Local_only"] = 1;
    reply(R"({"OnFirst_key":true,"SleepTime_key":2,"CardNum_key":"many","Other":"x"})");
    EXPECT_FALSE(record().contains("Local_only"));
    EXPECT_EQ(record()["Other"], "x");
    EXPECT_TRUE(player->OnFirst);
    EXPECT_EQ(player->SleepTime, 2);
    EXPECT_EQ(player->CardNum, 1);  // a value of the wrong kind reads as its default
    // No Levs in the copy: every card is unlearnt and the default list is stored.
    EXPECT_EQ(record()["Levs_key"], pim::PimPlayer::defaultLevs());
    EXPECT_EQ(saves, 0);
}

TEST_F(StationMsgTest, ResultOtherThanZeroIsStillTakenAndOtherFunctionsOnlyLogged) {
    core::G().message->sendMessage(core::MessageManager::msg(
        "httpData", {{"data", {{"function_id", 30001}, {"result", 7}, {"data", R"({"CardNum_key":4})"}}}}));
    EXPECT_EQ(player->CardNum, 4);
    core::G().message->sendMessage(core::MessageManager::msg(
        "httpData", {{"data", {{"function_id", 30088}, {"data", R"({"CardNum_key":9})"}}}}));
    EXPECT_EQ(player->CardNum, 4);
    EXPECT_TRUE(logged("30088"));
}

// A copy that arrives after the child has learnt a card must not unlearn it.
TEST_F(StationMsgTest, ProgressMadeSinceTheStartSurvivesALateCopy) {
    (*player->cardRecord(2, 5))["onGet"] = true;
    player->TestOnOff()[1] = true;
    player->FirstStuday = true;
    player->saveValues();
    reply(R"({"SleepTime_key":3,"Levs_key":[[{"cardid":"1001","num":0,"onGet":true}]]})");
    EXPECT_EQ(player->SleepTime, 3);
    EXPECT_TRUE(player->isCardLearnt(1, 1));
    EXPECT_TRUE(player->isCardLearnt(2, 5));
    EXPECT_TRUE(player->isTestOpen(2));
    EXPECT_TRUE(player->FirstStuday);
}

// The device may hold another host user's record; the title's daily save must not carry it over.
TEST_F(StationMsgTest, OnlyWhatThisSessionLearntIsKeptNeverTheRestOfTheDevicesRecord) {
    (*player->cardRecord(3, 3))["onGet"] = true;
    player->TestOnOff()[2] = true;
    player->TestOn()[2] = true;
    player->FirstTest = true;
    player->saveValues();
    station = std::make_unique<StationMsg>(*player);  // the game starts on this record
    station->init();

    player->OldDay() = {{"year", 2027}, {"month", 1}, {"day", 1}};  // the title's daily save
    player->saveValues();
    (*player->cardRecord(2, 5))["onGet"] = true;  // learnt in this session
    player->FirstStuday = true;
    player->saveValues();
    reply(R"({"SleepTime_key":3,"Levs_key":[[{"cardid":"1001","num":0,"onGet":true}]]})");

    EXPECT_TRUE(player->isCardLearnt(1, 1));
    EXPECT_TRUE(player->isCardLearnt(2, 5));
    EXPECT_TRUE(player->FirstStuday);
    EXPECT_FALSE(player->isCardLearnt(3, 3));
    EXPECT_FALSE(player->isTestOpen(3));
    EXPECT_FALSE(player->isTestNoticeShown(3));
    EXPECT_FALSE(player->FirstTest);
    EXPECT_EQ(player->OldDay(), Json::object());
}

TEST_F(StationMsgTest, EveryReplyIsLoggedWithItsSecretsMasked) {
    core::G().message->sendMessage(core::MessageManager::msg(
        "httpData", {{"data",
                      {{"function_id", 30088},
                       {"user", {{"login", {{"name", "kid"}, {"Password", "pw-nested"}}}}},
                       {"data", R"({"coreUserData":{"password":"pw-text"}})"}}}}));
    // A stored value of the wrong kind is logged as it is replaced by its default: masked too.
    reply(R"({"OnFirst_key":true,"Pos_key":{"password":"pw-pos"},"list":[{"password":"pw-record"}]})");
    EXPECT_TRUE(logged(R"("login":{"name":"kid","Password":"******"})"));
    EXPECT_TRUE(logged(R"(PimPlayer: "Pos_key" holds {"password":"******"})"));
    EXPECT_TRUE(logged("30001"));
    for (const auto& line : lines)
        EXPECT_EQ(line.find("pw-"), std::string::npos) << line;
    EXPECT_TRUE(player->OnFirst) << "the record itself keeps what came";
}

TEST_F(StationMsgTest, DisposeStopsListening) {
    station->dispose();
    EXPECT_EQ(core::G().message->listenerCount("httpData"), 0u);
    reply(R"({"CardNum_key":5})");
    EXPECT_EQ(player->CardNum, 1);
}

// A copy nested as deep as the reader allows would sit deeper still inside the user record, and
// the next start could not read the file back: it is refused, and the device's record stays.
TEST_F(StationMsgTest, ACopyTooDeepToBeReadBackFromTheDeviceIsRefused) {
    auto deep = [](std::size_t depth) {  // a record of `depth` levels
        return "{\"OnFirst_key\":true,\"deep\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') +
               "}";
    };
    record()["SleepTime_key"] = 3;
    player->loadValues();
    const Json before = record();
    for (std::size_t depth : {engine::kMaxJsonDepth, engine::kMaxJsonDepth - 1}) {
        reply(deep(depth));
        EXPECT_TRUE(record() == before) << depth;
        EXPECT_FALSE(player->OnFirst) << depth;
    }
    EXPECT_TRUE(
        logged("30001: the game data is nested too deep to be saved and read back; the local record stays"));
    // The deepest copy that still reads back from wherever the device keeps it is taken.
    reply(deep(engine::kMaxJsonDepth - 2));
    EXPECT_TRUE(player->OnFirst);
}

// In host mode an empty copy keeps the device's record only when it is this user's or nobody's.
TEST_F(StationMsgTest, AnEmptyCopyNeverHandsTheUserAnotherUsersRecord) {
    core::G().userData["coreUserData"] = {{"userid", 10002}};
    (*player->cardRecord(1, 1))["onGet"] = true;
    player->saveValues();
    core::G().userData[pim::PimPlayer::kOwnerField] = "10001";
    const Json theirs = record();

    reply("{}");
    EXPECT_FALSE(player->isCardLearnt(1, 1));
    EXPECT_EQ(core::G().userData[pim::PimPlayer::kOwnerField], "10002");
    EXPECT_EQ(core::G().userData[pim::PimPlayer::kOthersField]["10001"], theirs);

    // Now this user's: another empty copy keeps it.
    (*player->cardRecord(2, 2))["onGet"] = true;
    reply("");
    EXPECT_TRUE(player->isCardLearnt(2, 2));
}
