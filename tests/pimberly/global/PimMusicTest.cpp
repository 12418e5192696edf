// The audio front's gates and the background-music rule.
#include "pimberly/global/PimMusic.h"

#include "../PimFixture.h"
#include "engine/scene/Scene.h"

using pim::PimMusic;

namespace {

class PimMusicTest : public PimFixture {
protected:
    // The base set-up has to come first, as it prepares what makePlayer and pim::P() use. The
    // music pointer is a plain view of the service that pim::P() holds.
    void SetUp() override {
        PimFixture::SetUp();
        player = &makePlayer();
        music = pim::P().PimMusic.get();
    }
    // The tick lets the new scene start, and the calls it made are cleared so that a test sees its
    // own.
    void runScene(const std::string& name) {
        auto scene = engine::Scene::create();
        scene->setName(name);
        engine::Director::instance().runWithScene(std::move(scene));
        ticks(1);
        audio().clearCalls();
    }

    pim::PimPlayer* player = nullptr;
    PimMusic* music = nullptr;
};

}  // namespace

// The switches gate starting, not stopping: three play calls leave no trace, while both stop calls
// get through in order.
TEST_F(PimMusicTest, GatedCallsDoNothingWhileTheirSwitchIsOff) {
    player->IsPlayMusic = false;
    player->IsPlaySounds = false;
    music->playMusic("music/mapmusic.mp3", true);
    music->playSpeak("music/dialogue_start.mp3", false);
    music->playEffect("music/sound_cat.mp3", false);
    music->stopSounds();
    music->stopMusic();
    EXPECT_EQ(audioCalls(), (std::vector<std::string>{"stopAllEffects", "stopMusic"}));
    // Switching on later starts nothing that was refused.
    player->IsPlaySounds = true;
    EXPECT_TRUE(audio().loopingEffects().empty());
    music->playEffect("music/sound_mapwalk.wav", true);
    EXPECT_EQ(audio().loopingEffects().size(), 1u);
}

// In BaseScene the map music plays whatever name is passed. In MainScenes the name decides, and an
// empty one means silence. With music off, both fall silent.
TEST_F(PimMusicTest, BackgroundMusicRuleByScene) {
    struct Case {
        const char* scene;
        bool musicOn;
        const char* name;
        const char* playing;
    };
    const Case cases[] = {
        {"BaseScene", true, "music/mapmusic.mp3", "music/mapmusic.mp3"},
        {"BaseScene", true, "music/startmusic.mp3", "music/mapmusic.mp3"},
        {"BaseScene", true, "", "music/mapmusic.mp3"},
        {"BaseScene", false, "music/mapmusic.mp3", ""},
        {"MainScenes", true, "music/startmusic.mp3", "music/startmusic.mp3"},
        {"MainScenes", true, "", ""},
        {"MainScenes", false, "music/startmusic.mp3", ""},
    };
    for (const auto& c : cases) {
        runScene(c.scene);
        // Another tune is already running, so an empty result proves it was stopped, not that
        // nothing had started.
        audio().playMusic("music/music_background.mp3", true);
        player->IsPlayMusic = c.musicOn;
        music->playBgMusic(c.name);
        EXPECT_EQ(audio().currentMusic(), c.playing) << c.scene << " " << c.name << " on=" << c.musicOn;
        // An empty expected name means silence, where looping has no meaning.
        if (*c.playing)
            EXPECT_TRUE(audio().musicLooping());
        // Ends this case's scene so the next runScene starts afresh.
        engine::Director::instance().shutdown();
    }
}

TEST_F(PimMusicTest, NoPlayerKeepsEveryGateShut) {
    // From here on the fixture's own player pointer must not be used.
    pim::P().PimPlayer.reset();
    music->playMusic("music/mapmusic.mp3", true);
    music->playEffect("music/sound_cat.mp3", false);
    EXPECT_TRUE(audioCalls().empty());
}
