/*
 * Tests the SDL backend with real decoding, and its behaviour when a file or the device fails. The
 * device opens with the first sound, and successful calls are recorded in the same form as the
 * recording backend's. A bad file is refused and leaves no call, while a missing device still lets
 * calls and state be recorded.
 */
#include "engine/audio/sdl/SdlAudio.h"

#include <cstdlib>

#include "AudioTestSupport.h"

using engine::SdlAudio;

namespace {

using SdlAudioTest = AudioFolderTest;

TEST_F(SdlAudioTest, PlaysWavOnTheDummyDevice) {
    writeWav("music/tune.wav", 1.0);
    writeWav("music/a.wav", 0.2);
    SdlAudio audio;
    EXPECT_FALSE(audio.deviceOpen());  // nothing opens before the first sound

    audio.setMusicVolume(0.2f);
    audio.playMusic("music/tune.wav", true);
    // The test chooses no driver itself, so the environment has to provide one that opens;
    // otherwise the last log line is shown.
    ASSERT_TRUE(audio.deviceOpen()) << (lines_.empty() ? "" : lines_.back());
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("music/tune.wav", true);  // a new start is not held by the old pause
    EXPECT_TRUE(audio.isMusicPlaying());

    audio.preloadEffect("music/a.wav");
    int once = audio.playEffect("music/a.wav", false);
    int looped = audio.playEffect("music/a.wav", true);
    EXPECT_GT(once, 0);
    EXPECT_GT(looped, once);
    audio.stopEffect(looped);
    audio.pauseAll();
    audio.resumeAll();
    audio.stopAllEffects();
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    // preloadEffect is recorded too, as entry 4, which puts the looped effect at entry 6. pauseAll
    // and resumeAll add two entries each.
    ASSERT_EQ(audio.calls().size(), 14u);
    EXPECT_EQ(audio.calls()[1].toString(), "playMusic music/tune.wav loop vol=0.20");
    EXPECT_EQ(audio.calls()[6].toString(), "playEffect music/a.wav loop #2 vol=1.00");
}

TEST_F(SdlAudioTest, UndecodableAndMissingFilesPlayNothing) {
    writeGarbage("music/bad.wav");
    SdlAudio audio;
    audio.playMusic("music/bad.wav", true);
    EXPECT_EQ(audio.playEffect("music/bad.wav", false), 0);
    EXPECT_EQ(audio.playEffect("music/missing.wav", false), 0);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_TRUE(audio.calls().empty());
    // Two lines, one for the music and one for the effect: every failed attempt is reported.
    EXPECT_EQ(countLogged("audio: cannot decode music/bad.wav"), 2);
    EXPECT_EQ(countLogged("audio: file not found: music/missing.wav"), 1);
}

TEST_F(SdlAudioTest, WithoutADeviceItSaysSoOnceAndRecords) {
    writeWav("music/a.wav", 0.2);
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the string getenv returned. Afterwards old only tells
    // whether the variable was set at all.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlAudio audio;
        audio.playMusic("music/a.wav", true);
        audio.playEffect("music/a.wav", false);
        audio.playEffect("music/a.wav", true);
        EXPECT_FALSE(audio.deviceOpen());
        EXPECT_TRUE(audio.isMusicPlaying());  // as the recording backend would say
        EXPECT_EQ(audio.calls().size(), 3u);
        // The looping music is not counted here, nor is the one-shot effect.
        EXPECT_EQ(audio.loopingEffects().size(), 1u);
    }
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    // Three sounds were asked for, yet the missing device is reported once.
    EXPECT_EQ(countLogged("audio: no audio device"), 1);
}

}  // namespace
