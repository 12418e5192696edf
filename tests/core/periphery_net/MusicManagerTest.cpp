/*
 * Checks how the music and share managers turn settings and results into calls on the installed
 * services and messages on the bus. The music tests compare the whole list of recorded audio
 * calls, in order, together with the name pmusic() still remembers. The share tests send result
 * codes through the fake SDK and read back the tips. Both managers depend on globals that the
 * fixture resets, so the switches have to be set before the manager is called.
 */
#include "core/manager/MusicManager.h"

#include "NetFixture.h"
#include "core/global/CoreGlobal.h"
#include "core/manager/ShareManager.h"

namespace {

class MusicManagerTest : public NetFixture {
protected:
    void SetUp() override {
        // The base goes first: it resets the globals and installs a new FileUtils, so a setting or
        // search path made earlier would be lost.
        NetFixture::SetUp();
        writeFile("res/m.mp3", "sound");
        writeFile("res/e.mp3", "sound");
        writeFile("res/fm.mp3", "sound");
        engine::FileUtils::instance().addSearchPath("res/");
        core::G().IS_PC = false;  // a phone: playMusic really plays
        // Volumes are percentages here: 50 reaches the audio as 0.50.
        sys() = {{"yinyue", true}, {"yinxiao", true}, {"yinyueNum", 50}, {"yinxiaoNum", 100}};
    }
    // A reference into the globals, so writing sys()["yinyue"] changes what the manager goes by at
    // its next call.
    static engine::Json& sys() { return core::G().userData["sysData"]; }
    [[nodiscard]] std::vector<std::string> calls() const { return audio->callStrings(); }

    core::MusicManager music;
};

// The second call leaves nothing in the record, not even a volume change, because its name equals
// the remembered one. stopMusic empties that name, and the same file then counts as new.
TEST_F(MusicManagerTest, SameMusicIsNotRestartedUntilStopped) {
    music.playMusic("m.mp3", true);
    music.playMusic("m.mp3", true);
    EXPECT_EQ(calls(), (std::vector<std::string>{"setMusicVolume 0.50", "playMusic m.mp3 loop vol=0.50"}));
    EXPECT_EQ(music.pmusic(), "m.mp3");

    music.stopMusic();
    EXPECT_EQ(music.pmusic(), "");
    audio->clearCalls();
    music.playMusic("m.mp3", false);
    EXPECT_EQ(calls(), (std::vector<std::string>{"setMusicVolume 0.50", "playMusic m.mp3 once vol=0.50"}));
}

TEST_F(MusicManagerTest, SwitchedOffMusicForgetsTheNameSoTheNextCallStartsIt) {
    music.playMusic("m.mp3", true);
    sys()["yinyue"] = false;
    // Asked for while switched off, the music is forgotten. Were the name kept, the call after
    // switching on would count as a repeat and stay silent.
    music.playMusic("m.mp3", true);
    EXPECT_EQ(music.pmusic(), "");
    sys()["yinyue"] = true;
    audio->clearCalls();
    music.playMusic("m.mp3", true);
    EXPECT_EQ(calls(), (std::vector<std::string>{"setMusicVolume 0.50", "playMusic m.mp3 loop vol=0.50"}));
}

TEST_F(MusicManagerTest, SwitchesVolumesAndTheDesktopRule) {
    struct Case {
        bool pc;
        bool musicOn;
        bool effectsOn;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {false,
         true,
         true,
         {"setMusicVolume 0.30", "playMusic m.mp3 loop vol=0.30", "setEffectsVolume 0.70",
          "playEffect e.mp3 once #1 vol=0.70", "setMusicVolume 0.80", "playMusic fm.mp3 once vol=0.80"}},
        // The desktop remembers the music but plays none; effects and the FM still play.
        {true,
         true,
         true,
         {"setEffectsVolume 0.70", "playEffect e.mp3 once #1 vol=0.70", "setMusicVolume 0.80",
          "playMusic fm.mp3 once vol=0.80"}},
        // Both switches off: only the FM, which ignores them.
        {false, false, false, {"setMusicVolume 0.80", "playMusic fm.mp3 once vol=0.80"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "pc=" << c.pc << " music=" << c.musicOn << " effects=" << c.effectsOn);
        // A new recorder gives each case an empty call list and effect numbers that begin at #1
        // again. The fixture's pointer has to follow it, since calls() reads through that pointer.
        engine::Audio::install(std::make_unique<engine::RecordingAudio>());
        audio = static_cast<engine::RecordingAudio*>(&engine::Audio::instance());
        core::G().IS_PC = c.pc;
        sys() = {{"yinyue", c.musicOn}, {"yinxiao", c.effectsOn}, {"yinyueNum", 30}, {"yinxiaoNum", 70}};
        music.init();
        // One manager serves all the cases. The FM that ends each of them leaves no remembered
        // name, so m.mp3 is new here every time.
        music.playMusic("m.mp3", true);
        EXPECT_EQ(music.pmusic(), c.musicOn ? "m.mp3" : "");
        music.playEffect("e.mp3", false);
        music.playFMAudio("fm.mp3", false);
        EXPECT_EQ(music.pmusic(), "") << "the FM is not remembered";
        EXPECT_EQ(calls(), c.expected);
    }
}

TEST_F(MusicManagerTest, StopEffectsStopsEveryEffect) {
    // Looped, so the effect would still be listed if nothing stopped it.
    music.playEffect("e.mp3", true);
    music.stopEffects();
    EXPECT_TRUE(audio->loopingEffects().empty());
    EXPECT_EQ(calls().back(), "stopAllEffects");
}

class ShareManagerTest : public NetFixture {};

TEST_F(ShareManagerTest, ResultsBecomeFloatTipTexts) {
    listen(core::CoreMesgType::showFloatMsg);
    // init() decides whether to listen, so the flag and the loaded plugin have to be in place
    // before it.
    core::G().IS_CHANNEL_SDK = true;
    sdk->setSharePlugin(true);
    sdk->loadAllPlugins();
    core::ShareManager share;
    share.init();
    ASSERT_TRUE(share.listening());

    const std::vector<std::pair<engine::ShareResultCode, std::string>> cases = {
        {engine::ShareResultCode::Success, "分享成功"},
        {engine::ShareResultCode::Fail, "分享失败"},
        {engine::ShareResultCode::Cancel, "分享失败"},
        {engine::ShareResultCode::NetworkError, "分享失败"},
    };
    for (const auto& [code, text] : cases)
        ASSERT_TRUE(sdk->reportShareResult(code));
    const auto tips = heardOf(core::CoreMesgType::showFloatMsg);
    // Must hold before the loop below, which indexes tips by the length of cases.
    ASSERT_EQ(tips.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(tips[i]["info"], cases[i].second);
    EXPECT_TRUE(logged("on user shared result listener."));
}

TEST_F(ShareManagerTest, NoListenerWithoutTheSdkOrItsSharePlugin) {
    struct Case {
        bool channelSdk;
        bool plugin;
    };
    // Each case meets one of the two conditions and lacks the other, so neither is enough alone.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        auto fresh = std::make_unique<engine::FakeChannelSdk>();
        sdk = fresh.get();
        engine::ChannelSdk::install(std::move(fresh));
        sdk->setSharePlugin(c.plugin);
        sdk->loadAllPlugins();
        core::G().IS_CHANNEL_SDK = c.channelSdk;
        core::ShareManager share;
        share.init();
        EXPECT_FALSE(share.listening());
        EXPECT_FALSE(sdk->hasShareListener());
    }
}

}  // namespace
