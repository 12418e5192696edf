// What the child chooses in the settings is still chosen after the game has been closed and
// started again on the same data folder.
#include <gtest/gtest.h>

#include "../../engine/filesystem/TempDir.h"
#include "../GameSession.h"
#include "core/util/GFuncs.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/view/set/Set.h"

namespace {

// showWin takes the dialog over, so the returned pointer is borrowed and must not be used once the
// dialog has closed.
pim::Set* openSettings() {
    return core::G().GFuncs->showWin(std::make_unique<pim::Set>());
}

}  // namespace

TEST(SetRestart, SwitchesAndIntervalChosenSurviveARestart) {
    engine::test::TempDir tmp;
    {
        // The inner scope ends the first session before the second starts, while tmp outlives
        // both. What the second session knows of the choices therefore comes from the data folder.
        GameSession first(tmp.path());
        ASSERT_NE(GameSession::toMap(), nullptr);
        EXPECT_EQ(GameSession::audio().currentMusic(), "music/mapmusic.mp3");
        pim::Set* set = openSettings();
        // The argument marks a click and is not the wanted state: a click flips the switch, so one
        // call each turns both off.
        set->setMusicBtn(true);
        set->setSoundBtn(true);
        set->changeBtn(3);
        set->close();
        GameSession::frames(2);
    }
    GameSession second(tmp.path());
    // Read before the map or the dialog opens, so these are the values as loaded.
    const auto& player = *pim::P().PimPlayer;
    EXPECT_FALSE(player.IsPlayMusic);
    EXPECT_FALSE(player.IsPlaySounds);
    EXPECT_EQ(player.SleepTime, 3);
    ASSERT_NE(GameSession::toMap(), nullptr);
    EXPECT_FALSE(GameSession::audio().isMusicPlaying()) << "the map stays silent with music off";

    pim::Set* set = openSettings();
    EXPECT_EQ(set->imageOf(set->getMusicSwitch()), "image/set/set8.png") << "shown off";
    EXPECT_EQ(set->imageOf(set->getSoundSwitch()), "image/set/set7.png") << "shown off";
    EXPECT_EQ(set->imageOf(set->getMinite(3)), "image/set/set13.png") << "30 minutes marked";
}
