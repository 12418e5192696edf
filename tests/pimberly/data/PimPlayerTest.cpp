// The player record: defaults, the stored keys, type checks and the reading rules.
#include "pimberly/data/info/PimPlayer.h"

#include <gtest/gtest.h>

#include "core/net/QYHttp.h"

using engine::Json;
using pim::PimPlayer;

namespace {

// The member order matters: members are built in declaration order, and player takes user and a
// callback that counts in saves. The callback holds this, so a copied Record would go on counting
// in the original.
struct Record {
    Json user = Json::object();
    int saves = 0;
    PimPlayer player{user, [this] { ++saves; }};
};

}  // namespace

// Loading writes the defaults into PimData itself but does not call the save callback, so a fresh
// record exists in memory until something saves it.
TEST(PimPlayer, FirstLoadStoresEveryKeyWithItsDefaultAndSavesNothing) {
    Record r;
    r.player.loadValues();
    const Json& data = r.user["PimData"];
    EXPECT_EQ(r.saves, 0);
    ASSERT_EQ(data.size(), 15u);
    EXPECT_EQ(data["Pos_key"], Json({{"x", 430}, {"y", 174}}));
    EXPECT_EQ(data["OnFirst_key"], false);
    EXPECT_EQ(data["FirstStuday_key"], false);
    EXPECT_EQ(data["FirstTest_key"], false);
    EXPECT_EQ(data["SleepTime_key"], 1);
    EXPECT_EQ(data["isplaymusic_key"], true);
    EXPECT_EQ(data["IsPlaySounds_key"], true);
    EXPECT_EQ(data["LoginTime"], Json::array());
    EXPECT_EQ(data["SignOutTime"], Json::array());
    EXPECT_EQ(data["CardNum_key"], 1);
    EXPECT_EQ(data["mapNodePosX_key"], 0);
    EXPECT_EQ(data["OldDay_key"], Json::object());
    EXPECT_EQ(data["TestOnOff_key"], Json::array({false, false, false, false, false, false, false}));
    EXPECT_EQ(data["TestOn_key"], data["TestOnOff_key"]);
    ASSERT_EQ(data["Levs_key"].size(), 13u);
    ASSERT_EQ(data["Levs_key"][12].size(), 15u);
    // Here cardid is a text and uses the factor 1000 for the last houses too: house 13 card 15 is
    // "13015", while the word list's card_id for that card is 1315. The two must not be compared
    // directly.
    EXPECT_EQ(data["Levs_key"][0][0], Json({{"cardid", "1001"}, {"num", 0}, {"onGet", false}}));
    EXPECT_EQ(data["Levs_key"][12][14]["cardid"], "13015");
    EXPECT_EQ(r.player.Pos, engine::Vec2(430, 174));
}

TEST(PimPlayer, StoredValuesWinOverDefaultsFalseIncluded) {
    Record r;
    r.user["PimData"] = {{"OnFirst_key", false},
                         {"isplaymusic_key", false},
                         {"SleepTime_key", 3},
                         {"mapNodePosX_key", -1200.5},
                         {"Pos_key", {{"x", 899}, {"y", 557}}},
                         {"Extra", "kept"}};
    // The field is set to true first, so the check below shows that loading really overwrote it
    // with the stored false.
    r.player.OnFirst = true;
    r.player.loadValues();
    EXPECT_FALSE(r.player.OnFirst);
    EXPECT_FALSE(r.player.IsPlayMusic);
    EXPECT_EQ(r.player.SleepTime, 3);
    EXPECT_DOUBLE_EQ(r.player.mapNodePosX, -1200.5);
    EXPECT_EQ(r.player.Pos, engine::Vec2(899, 557));
    r.player.saveValues();
    // Saving updates the known keys in place and leaves others, such as Extra, in the record.
    EXPECT_EQ(r.user["PimData"]["Extra"], "kept");
    EXPECT_EQ(r.saves, 1);
}

// A value of the wrong kind in the saved file or the server copy reads as missing: its default.
TEST(PimPlayer, WrongTypesReadAsTheirDefaults) {
    // One stored value under one key, and what the record must hold after loading; the two are
    // equal where the value is acceptable.
    struct Case {
        const char* key;
        Json stored;
        Json expected;
    };
    // The pairs mark the edges of each range. CardNum keeps 2147483647 but drops 2147483648, one
    // more than an int holds. mapNodePosX keeps -5000 but drops -5531 and the positive 300. Pos
    // falls back as a whole when either coordinate is bad, so a good x is not kept beside a bad y.
    const Case cases[] = {
        {"OnFirst_key", "yes", false},
        {"isplaymusic_key", 0, true},
        {"SleepTime_key", "2", 1},
        {"SleepTime_key", 7, 1},
        {"SleepTime_key", 1.5, 1},
        {"CardNum_key", Json::array(), 1},
        {"mapNodePosX_key", "far", 0},
        {"mapNodePosX_key", 300, 0},
        {"Pos_key", Json::array({1, 2}), Json({{"x", 430}, {"y", 174}})},
        {"Pos_key", Json({{"x", "a"}, {"y", 1}}), Json({{"x", 430}, {"y", 174}})},
        {"LoginTime", 5, Json::array()},
        {"OldDay_key", "today", Json::object()},
        {"TestOnOff_key", Json::object(), PimPlayer::defaultTestFlags()},
        {"Levs_key", "all", PimPlayer::defaultLevs()},
        // Numbers beyond what the field can hold: an int, the map's width, a float.
        {"CardNum_key", 1e30, 1},
        {"CardNum_key", -1e30, 1},
        {"CardNum_key", 2147483648.0, 1},
        {"CardNum_key", 18446744073709551615ull, 1},
        {"CardNum_key", 2147483647, 2147483647},
        {"mapNodePosX_key", -1e20, 0},
        {"mapNodePosX_key", -5531, 0},
        {"mapNodePosX_key", -5000, -5000},  // past the right end, yet kept as stored
        {"Pos_key", Json({{"x", 1e300}, {"y", 1}}), Json({{"x", 430}, {"y", 174}})},
        {"Pos_key", Json({{"x", 3}, {"y", -1e39}}), Json({{"x", 430}, {"y", 174}})},
    };
    for (const auto& c : cases) {
        // A new record for each case keeps a repaired value from leaking into the next one.
        Record r;
        r.user["PimData"] = {{c.key, c.stored}};
        r.player.loadValues();
        // The check reads the record, not the field: loading also writes the corrected value back
        // over the bad one.
        EXPECT_EQ(r.user["PimData"][c.key], c.expected) << c.key << " = " << c.stored.dump();
        // Runs for every case, whichever key it is about, so the CardNum field and its stored
        // value must agree after any load.
        EXPECT_EQ(r.player.CardNum, r.user["PimData"]["CardNum_key"].get<double>()) << c.key;
    }
}

TEST(PimPlayer, MissingOrCorruptRecordStartsEmpty) {
    for (Json user :
         {Json::object(), Json({{"PimData", "garbage"}}), Json(nullptr), Json({{"PimData", 12}})}) {
        // The player changes the Json it is given, so it works on a copy, and the failure message
        // can still print the input as it was.
        Json u = user;
        PimPlayer p(u, {});
        p.loadValues();
        EXPECT_TRUE(u["PimData"].is_object());
        EXPECT_EQ(u["PimData"].size(), 15u) << user.dump();
    }
}

// Reading has a side effect: a missing key is stored with the default passed in. False counts as a
// value, so the later read gives false and not 5; null is what removes a key.
TEST(PimPlayer, GetValueStoresTheDefaultAndSetValueNothingRemoves) {
    Record r;
    EXPECT_EQ(r.player.getValue("X", 5), 5);
    EXPECT_EQ(r.user["PimData"]["X"], 5);
    r.player.setValue("X", false);
    EXPECT_EQ(r.player.getValue("X", 5), false);
    r.player.setValue("X", nullptr);
    EXPECT_FALSE(r.user["PimData"].contains("X"));
}

TEST(PimPlayer, ClearedPosLeavesTheRecordAndComesBackAtTheNextLoad) {
    Record r;
    r.player.loadValues();
    // Pos is optional. Saving it empty erases Pos_key instead of storing a null.
    r.player.Pos.reset();
    r.player.saveValues();
    EXPECT_FALSE(r.user["PimData"].contains("Pos_key"));
    // A second player on the same Json stands for the next start of the game: loading finds no
    // position and puts the default back.
    PimPlayer next(r.user, {});
    next.loadValues();
    EXPECT_EQ(next.Pos, engine::Vec2(430, 174));
    EXPECT_EQ(r.user["PimData"]["Pos_key"], Json({{"x", 430}, {"y", 174}}));
}

// cardRecord points into the record itself, so the change shows there with no saveValues in
// between. House 3 card 7 is Levs_key[2][6], as both numbers count from 1.
TEST(PimPlayer, ListsAreTheRecordsOwnValues) {
    Record r;
    r.player.loadValues();
    (*r.player.cardRecord(3, 7))["onGet"] = true;
    EXPECT_EQ(r.user["PimData"]["Levs_key"][2][6]["onGet"], true);
    EXPECT_TRUE(r.player.isCardLearnt(3, 7));
}

// The lists may have holes or end early. House 2 has a null card, a card without onGet and a
// learnt one, so just its card 3 reads as learnt; house 13 lies past the end of the list and reads
// as false.
TEST(PimPlayer, MissingAndNullEntriesReadAsFalse) {
    Record r;
    r.user["PimData"] = {
        {"Levs_key", Json::array({nullptr, Json::array({nullptr, {{"num", 1}}, {{"onGet", true}}})})},
        {"TestOnOff_key", Json::array({true, nullptr, false, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, true})}};
    r.player.loadValues();
    EXPECT_FALSE(r.player.isCardLearnt(1, 1));
    EXPECT_FALSE(r.player.isCardLearnt(2, 1));
    EXPECT_FALSE(r.player.isCardLearnt(2, 2));
    EXPECT_TRUE(r.player.isCardLearnt(2, 3));
    EXPECT_FALSE(r.player.isCardLearnt(13, 15));
    EXPECT_TRUE(r.player.isTestOpen(1));
    EXPECT_FALSE(r.player.isTestOpen(2));
    EXPECT_FALSE(r.player.isTestOpen(10));
    EXPECT_TRUE(r.player.isTestOpen(13));
    EXPECT_FALSE(r.player.isTestNoticeShown(8));
    // A missing card record is made on demand, with its house list.
    ASSERT_NE(r.player.cardRecord(5, 15), nullptr);
    // House 0 is outside the range, so no record is made and the caller gets a null pointer to
    // check for.
    EXPECT_EQ(r.player.cardRecord(0, 1), nullptr);
    // Asking for card 15 filled the list of house 5 up to 15 entries, though the stored list ended
    // after house 2.
    EXPECT_EQ(r.user["PimData"]["Levs_key"][4].size(), 15u);
}

// yinyue sets the music switch and yinxiao the sound switch. takeHostSwitches changes the fields,
// and saveValues then carries them into the record.
TEST(PimPlayer, HostSwitchesFollowSysData) {
    Record r;
    r.user["sysData"] = {{"yinyue", false}, {"yinxiao", true}};
    r.player.loadValues();
    r.player.takeHostSwitches();
    r.player.saveValues();
    EXPECT_EQ(r.user["PimData"]["isplaymusic_key"], false);
    EXPECT_EQ(r.user["PimData"]["IsPlaySounds_key"], true);
    // With unreadable sysData both switches go off; they do not keep their last state, as
    // IsPlaySounds was on until here.
    r.user["sysData"] = "broken";
    r.player.takeHostSwitches();
    EXPECT_FALSE(r.player.IsPlayMusic);
    EXPECT_FALSE(r.player.IsPlaySounds);
}

// Host users of one device: each plays on their own record; another's is put aside under its id.
TEST(PimPlayer, EachHostUserPlaysOnTheirOwnRecord) {
    Record r;
    r.player.loadValues();
    (*r.player.cardRecord(1, 1))["onGet"] = true;  // played outside host mode: no owner yet
    EXPECT_FALSE(r.player.owner());
    // A record without an owner suits any user, which lets progress made before the first host
    // login be taken over.
    EXPECT_TRUE(r.player.isFor(10001));

    r.player.claimFor(10001);  // the first host user takes it over
    // claimFor swaps the record under the player, so loadValues has to follow it, or the fields
    // would still hold the former user's values.
    r.player.loadValues();
    EXPECT_EQ(r.user[PimPlayer::kOwnerField], "10001");
    EXPECT_TRUE(r.player.isCardLearnt(1, 1));
    EXPECT_FALSE(r.player.isFor(10002));

    r.player.claimFor(10002);  // another: a fresh record, the first's kept aside
    r.player.loadValues();
    EXPECT_FALSE(r.player.isCardLearnt(1, 1));
    EXPECT_TRUE(r.user[PimPlayer::kOthersField]["10001"]["Levs_key"][0][0]["onGet"]);
    (*r.player.cardRecord(2, 2))["onGet"] = true;

    r.player.claimFor("10001");  // back again (an id as text is the same user)
    r.player.loadValues();
    EXPECT_TRUE(r.player.isCardLearnt(1, 1));
    EXPECT_FALSE(r.player.isCardLearnt(2, 2));
    // User 10001's record moved back out of the store when it was claimed, so 10002's is the one
    // left there.
    EXPECT_EQ(r.user[PimPlayer::kOthersField].size(), 1u);
    EXPECT_TRUE(r.user[PimPlayer::kOthersField]["10002"]["Levs_key"][1][1]["onGet"]);
    // Claiming and loading do not save by themselves, so the swap is kept in memory until a save
    // is made.
    EXPECT_EQ(r.saves, 0);
}

// The server knows one account whatever kind the host gives the id as: a host whose numbers are
// all floating (10001.0) or text is still one user, never two owners of one child's progress.
TEST(PimPlayer, AnIdOfAnyKindTheServerReadsAsOneAccountIsOneOwner) {
    // The same number as a float, a text, an unsigned and a signed value. All must give the owner
    // key "10001".
    for (const Json& again : {Json(10001.0), Json("10001"), Json(10001u), Json(10001)}) {
        Record r;
        r.player.loadValues();
        r.player.claimFor(10001);
        (*r.player.cardRecord(1, 1))["onGet"] = true;
        EXPECT_TRUE(r.player.isFor(again)) << again.dump();
        r.player.claimFor(again);
        r.player.loadValues();
        EXPECT_TRUE(r.player.isCardLearnt(1, 1)) << again.dump();
        // The store for other users appears when an owner changes, so its absence shows that the
        // claim saw the same user.
        EXPECT_FALSE(r.user.contains(PimPlayer::kOthersField)) << again.dump();
        // The owner key has to match the text form QYHttp gives the id. If one of the two changed
        // its number format, one account could get two records.
        EXPECT_EQ(PimPlayer::ownerKeyOf(again), core::QYHttp::formText(again));
    }
}

TEST(PimPlayer, OwnerFieldsOfTheWrongKindAreDamageNotAThrow) {
    Record r;
    r.user = {{"PimData", {{"OnFirst_key", true}}}, {PimPlayer::kOwnerField, 10001}};
    EXPECT_FALSE(r.player.owner());  // not a text: a record without an owner
    r.player.claimFor(10001);
    EXPECT_EQ(r.user[PimPlayer::kOwnerField], "10001");

    // A store that is not an object is replaced by a new one, and the record being put aside still
    // lands in it.
    r.user[PimPlayer::kOthersField] = "garbage";
    r.player.claimFor(10002);
    r.player.loadValues();
    EXPECT_FALSE(r.player.OnFirst);
    // The record was put aside as it stood. No loadValues had run on it, so it holds its one key
    // and no defaults.
    EXPECT_EQ(r.user[PimPlayer::kOthersField], Json({{"10001", {{"OnFirst_key", true}}}}));
}
