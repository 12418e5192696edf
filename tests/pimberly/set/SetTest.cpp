// The settings dialog: opening, pages and tabs, the interval choice, the two switches, the
// parents' page layout and the id line.
#include "pimberly/view/set/Set.h"

#include <gtest/gtest.h>

#include "../PimFixture.h"
#include "core/base/BaseScene.h"
#include "core/effect/ButtonEffect.h"
#include "engine/platform/fake/FakeChannelSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "pimberly/view/set/ParentsPage.h"

namespace {

using pim::Set;

// Each test gets a bare scene in the map's place, because the dialog is shown on the running
// scene, and a player whose settings a test can alter before calling open().
class SetTest : public PimFixture {
protected:
    void SetUp() override {
        PimFixture::SetUp();
        core::G().ButtonEffect = core::makeService<core::ButtonEffect>();
        engine::Director::instance().runWithScene(std::make_unique<core::BaseScene>());  // the map
        makePlayer();
    }
    Set* open() { return core::G().GFuncs->showWin(std::make_unique<Set>()); }
    // Tells a marked interval button by its image alone. The index runs from 1 to 3, for 10, 20
    // and 30 minutes.
    [[nodiscard]] static bool chosen(Set* set, int i) {
        return set->imageOf(set->getMinite(i)) == "image/set/set13.png";
    }
};

TEST_F(SetTest, OpeningShowsPageOneMarksTheStoredIntervalAndSavesOnce) {
    // Set before open(), because the dialog reads the stored interval as it opens.
    pim::P().PimPlayer->SleepTime = 2;
    Set* set = open();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(set->getRedNum(), 1);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(set->getPage(i)->isVisible(), i == 1) << i;
    EXPECT_FALSE(chosen(set, 1));
    EXPECT_TRUE(chosen(set, 2));
    EXPECT_FALSE(chosen(set, 3));
    // A tab rests at 561 and the shown page's tab stands 20 higher, at 581. It is already there on
    // opening, with no time advanced.
    EXPECT_FLOAT_EQ(set->getTab(1)->getPositionY(), 561 + 20);
    EXPECT_FLOAT_EQ(set->getTab(2)->getPositionY(), 561);
    // This text is logged when the dialog closes, so it must not appear on opening.
    EXPECT_TRUE(logged("big 推出") == false);
}

TEST_F(SetTest, OpeningWithSwitchesOffSilencesAndShowsThemOff) {
    auto& p = *pim::P().PimPlayer;
    p.IsPlayMusic = false;
    p.IsPlaySounds = false;
    Set* set = open();
    EXPECT_EQ(set->imageOf(set->getMusicSwitch()), "image/set/set8.png");
    EXPECT_EQ(set->imageOf(set->getSoundSwitch()), "image/set/set7.png");
    // The calls are taken after opening with no click made, so the silencing comes from opening
    // itself. The search is by substring, since a logged call may carry more than its name.
    const auto calls = audioCalls();
    auto has = [&](const std::string& s) {
        return std::any_of(calls.begin(), calls.end(),
                           [&](const auto& c) { return c.find(s) != std::string::npos; });
    };
    EXPECT_TRUE(has("stopMusic")) << testing::PrintToString(calls);
    EXPECT_TRUE(has("stopAllEffects")) << testing::PrintToString(calls);
}

TEST_F(SetTest, TabsMoveTwentyAndTheShownPageChangesNothing) {
    Set* set = open();
    // Page 1 is already shown. Choosing it again must not lift its tab another 20, to 601.
    set->changePage(1);
    // Waits out the 0.1 s tab move, so the height read is the final one.
    seconds(0.2f);
    EXPECT_FLOAT_EQ(set->getTab(1)->getPositionY(), 581);

    set->changePage(3);
    seconds(0.2f);
    EXPECT_EQ(set->getRedNum(), 3);
    EXPECT_FALSE(set->getPage(1)->isVisible());
    EXPECT_TRUE(set->getPage(3)->isVisible());
    EXPECT_FLOAT_EQ(set->getTab(1)->getPositionY(), 561);
    EXPECT_FLOAT_EQ(set->getTab(3)->getPositionY(), 581);

    // There are pages 1 to 4. Any other number leaves the shown page as it was.
    set->changePage(9);  // no such page
    EXPECT_EQ(set->getRedNum(), 3);
}

// Tabs clicked faster than their 0.1 s move still end 20 apart, never drifting.
TEST_F(SetTest, QuickTabClicksLeaveTheTabsWhereTheyBelong) {
    Set* set = open();
    // The order returns to tabs 1 and 3, so some tabs are raised and lowered more than once. An
    // error left by an interrupted move would add up and show in the final heights.
    const int order[] = {2, 1, 3, 4, 3, 1};
    for (int page : order) {
        set->changePage(page);
        // Two ticks are shorter than the move, so the next click meets tabs still on their way.
        ticks(2);
    }
    seconds(0.3f);
    for (int i = 1; i <= 4; ++i)
        EXPECT_FLOAT_EQ(set->getTab(i)->getPositionY(), i == 1 ? 581 : 561) << i;
}

TEST_F(SetTest, IntervalChoiceSavesEveryClick) {
    Set* set = open();
    auto& p = *pim::P().PimPlayer;
    struct Step {
        int click;
        int stored;
    };
    // SleepTime holds the button's index, not the minutes: 3 stands for 30. The repeated 3 shows
    // that choosing the marked button again still saves.
    const Step steps[] = {{3, 3}, {3, 3}, {1, 1}, {2, 2}};
    // Opening has already saved once, so counting starts from here and not from zero.
    int expectedSaves = saves;
    for (const auto& s : steps) {
        set->changeBtn(s.click);
        ++expectedSaves;
        EXPECT_EQ(p.SleepTime, s.stored);
        EXPECT_EQ(saves, expectedSaves);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(chosen(set, i), i == s.stored) << "click " << s.click << " button " << i;
    }
}

// The buttons cover 1 to 3, so 7 falls back to 1. The player's value is corrected as well as the
// mark, so dialog and player agree afterwards.
TEST_F(SetTest, AStoredIntervalOutOfRangeOpensAsTenMinutes) {
    pim::P().PimPlayer->SleepTime = 7;
    Set* set = open();
    EXPECT_TRUE(chosen(set, 1));
    EXPECT_EQ(pim::P().PimPlayer->SleepTime, 1);
}

TEST_F(SetTest, MusicSwitchRestartsTheMapMusicOrSilencesIt) {
    Set* set = open();
    auto& p = *pim::P().PimPlayer;
    audio().clearCalls();
    // Both clicks pass true and the state flips each time: on to off here, off to on with the
    // second call.
    set->setMusicBtn(true);
    EXPECT_FALSE(p.IsPlayMusic);
    EXPECT_EQ(core::G().userData["PimData"]["isplaymusic_key"], false);  // what saveUserData writes
    EXPECT_EQ(set->imageOf(set->getMusicSwitch()), "image/set/set8.png");
    EXPECT_EQ(set->imageOf(set->getMusicSwitch()), "image/set/set8.png");
    EXPECT_FALSE(audio().isMusicPlaying());

    set->setMusicBtn(true);
    EXPECT_TRUE(p.IsPlayMusic);
    EXPECT_EQ(set->imageOf(set->getMusicSwitch()), "image/set/set5.png");
    EXPECT_TRUE(audio().isMusicPlaying());
    // Turning music on starts the map's tune again, since the dialog lies over the map.
    EXPECT_EQ(audio().currentMusic(), "music/mapmusic.mp3");
    EXPECT_TRUE(logged("setMusicBtn IsPlayMusic = true click = true"));
}

TEST_F(SetTest, SoundSwitchStopsEffectsAndPlaysNothingWhenOn) {
    Set* set = open();
    auto& p = *pim::P().PimPlayer;
    // Taken after opening, so the later before + 2 counts exactly one save for each of the two
    // clicks.
    const int before = saves;
    set->setSoundBtn(true);
    EXPECT_FALSE(p.IsPlaySounds);
    EXPECT_EQ(set->imageOf(set->getSoundSwitch()), "image/set/set7.png");
    // Drops what was recorded up to now, so the loop below sees just the calls made by switching
    // sound back on.
    audio().clearCalls();
    set->setSoundBtn(true);
    EXPECT_TRUE(p.IsPlaySounds);
    EXPECT_EQ(set->imageOf(set->getSoundSwitch()), "image/set/set6.png");
    EXPECT_EQ(saves, before + 2);
    for (const auto& c : audioCalls())
        EXPECT_EQ(c.find("playEffect"), std::string::npos) << c;
}

TEST_F(SetTest, CloseButtonClosesAndLogs) {
    Set* set = open();
    set->close();
    // One tick passes before the children are counted, so a removal left to the next frame is done
    // by then.
    ticks(1);
    EXPECT_TRUE(logged("big 推出"));
    EXPECT_EQ(engine::Director::instance().getRunningScene()->getChildrenCount(), 0u);
}

TEST_F(SetTest, IdLineWithAndWithoutTheChannelSdk) {
    core::G().coreUUID = "dev-1";
    // With the flag off the line holds the device id alone, and no SDK needs to be installed.
    core::G().IS_CHANNEL_SDK = false;
    EXPECT_EQ(Set::idText(), "ID : dev-1");
    // The SDK is fully prepared before install, which takes ownership and leaves this pointer
    // empty.
    auto sdk = std::make_unique<engine::FakeChannelSdk>();
    sdk->setChannelId("000016");
    sdk->loadAllPlugins();
    engine::ChannelSdk::install(std::move(sdk));
    core::G().IS_CHANNEL_SDK = true;
    EXPECT_EQ(Set::idText(), "ID : dev-1 | A:000016");
    // The installed SDK is global, so it is taken away again lest a later test meet it.
    engine::ChannelSdk::reset();
}

// Pins the position of each row of the parents' page. The heights are built upward from the last
// row at 0, so changing one row's height moves all the rows above it.
TEST(ParentsPage, HeightsFromTheBottomUp) {
    const auto desktop = pim::ParentsPage::layout(false);
    const auto android = pim::ParentsPage::layout(true);
    ASSERT_EQ(desktop.size(), 17u);
    using S = pim::ParentsPage::Style;
    // The index counts from 1 in reading order, while the list runs from the last row to the
    // first.
    struct Row {
        int index;
        S style;
        float y;
    };
    // For example, attribution 15 at 390 has text 14 above it at 420, a gap of 30, while text 14
    // needs 70 before attribution 13 at 490.
    const Row rows[] = {
        {17, S::Text, 0},          {16, S::Header, 360}, {15, S::Attribution, 390}, {14, S::Text, 420},
        {13, S::Attribution, 490}, {12, S::Text, 520},   {11, S::Attribution, 610}, {10, S::Text, 640},
        {9, S::Attribution, 730},  {8, S::Text, 760},    {7, S::Attribution, 830},  {6, S::Text, 858},
        {5, S::Attribution, 948},  {4, S::Text, 976},    {3, S::Header, 1079},      {2, S::Text, 1109},
        {1, S::Header, 1319},
    };
    for (size_t i = 0; i < 17; ++i) {
        EXPECT_EQ(desktop[i].index, rows[i].index);
        EXPECT_EQ(desktop[i].style, rows[i].style) << rows[i].index;
        EXPECT_FLOAT_EQ(desktop[i].y, rows[i].y) << rows[i].index;
        // On Android only the first header lies 30 higher.
        EXPECT_FLOAT_EQ(android[i].y, rows[i].y + (rows[i].index == 1 ? 30 : 0)) << rows[i].index;
    }
    // The item ends 10 above the first header: 1319 + 10 = 1329. On Android the header is at 1349,
    // which gives 1359.
    EXPECT_FLOAT_EQ(pim::ParentsPage::itemHeight(false), 1329);
    EXPECT_FLOAT_EQ(pim::ParentsPage::itemHeight(true), 1359);
}

// The full layout has 17 rows. A table with one entry must yield one child, without reading past
// the table's end.
TEST(ParentsPage, AShortTableLaysOutWhatItHas) {
    nlohmann::ordered_json table = nlohmann::ordered_json::array();
    table.push_back({{"id", 100}, {"text", "only one"}});
    auto list = pim::ParentsPage::create(table, false);
    ASSERT_EQ(list->getItems().size(), 1u);
    EXPECT_EQ(list->getItem(0)->getChildrenCount(), 1u);
}

}  // namespace
