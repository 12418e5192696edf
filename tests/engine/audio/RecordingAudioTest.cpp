/*
 * Tests the audio backend that keeps a list of calls instead of making sound. Each test drives it
 * through the playback calls, then compares two views: the state it reports, such as the current
 * track or the looping effects, and the calls it wrote down. Files still have to exist under the
 * temporary folder, because a name that cannot be found is logged and leaves both views unchanged.
 */
#include "engine/audio/recording/RecordingAudio.h"

#include <cmath>

#include "AudioTestSupport.h"

using engine::Audio;
using engine::RecordingAudio;
using Strings = std::vector<std::string>;

namespace {

class RecordingAudioTest : public AudioFolderTest {
protected:
    void SetUp() override {
        AudioFolderTest::SetUp();
        // The .mp3 names hold WAV data too; these tests look at names, calls and log lines, not at
        // sound.
        writeWav("music/start.mp3");
        writeWav("music/map.mp3");
        writeWav("music/a.wav");
    }
    // Built with the fixture object, before SetUp installs the search path, so files have to be
    // looked up when a sound is played.
    RecordingAudio audio;
};

TEST_F(RecordingAudioTest, MusicChannelIsRecordedInOrder) {
    audio.setMusicVolume(0.2f);
    audio.playMusic("music/start.mp3", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "music/start.mp3");
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_TRUE(audio.musicPaused());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.playMusic("music/map.mp3", false);  // replaces the first
    EXPECT_EQ(audio.currentMusic(), "music/map.mp3");
    EXPECT_FALSE(audio.musicLooping());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "");

    // Only calls that act are listed; the queries above leave no entry. Replacing the track adds
    // no stopMusic of its own either.
    EXPECT_EQ(audio.callStrings(),
              (Strings{"setMusicVolume 0.20", "playMusic music/start.mp3 loop vol=0.20", "pauseMusic",
                       "resumeMusic", "playMusic music/map.mp3 once vol=0.20", "stopMusic"}));
}

TEST_F(RecordingAudioTest, EffectsLoopedAndStopped) {
    audio.setEffectsVolume(0.5f);
    int once = audio.playEffect("music/a.wav", false);
    int loop1 = audio.playEffect("music/a.wav", true);
    int loop2 = audio.playEffect("music/start.mp3", true);
    // Ids of started effects are above 0, because 0 is what a failed playEffect returns.
    EXPECT_GT(once, 0);
    EXPECT_NE(once, loop1);
    EXPECT_NE(loop1, loop2);
    EXPECT_EQ(audio.loopingEffects().size(), 2u);  // a one-shot is over at once
    EXPECT_EQ(audio.unstoppedEffects().size(), 3u) << "but not stopped";

    audio.stopEffect(loop1);
    ASSERT_EQ(audio.loopingEffects().size(), 1u);
    EXPECT_EQ(audio.unstoppedEffects().count(loop1), 0u);
    EXPECT_EQ(audio.unstoppedEffects().at(once).file, "music/a.wav");
    EXPECT_EQ(audio.loopingEffects().begin()->second.file, "music/start.mp3");
    audio.pauseAll();
    EXPECT_TRUE(audio.effectsPaused());
    audio.resumeAll();
    audio.stopAllEffects();
    EXPECT_TRUE(audio.loopingEffects().empty());
    EXPECT_TRUE(audio.unstoppedEffects().empty());

    const auto& calls = audio.calls();
    // One volume change, three plays, one stop, two entries each for pauseAll and resumeAll, and
    // one stopAllEffects: 1 + 3 + 1 + 2 + 2 + 1 = 10.
    ASSERT_EQ(calls.size(), 10u);
    EXPECT_EQ(calls[1].op, engine::AudioCall::Op::PlayEffect);
    EXPECT_FALSE(calls[1].loop);
    EXPECT_TRUE(calls[2].loop);
    EXPECT_FLOAT_EQ(calls[2].volume, 0.5f);
    EXPECT_EQ(calls[4].toString(), "stopEffect #" + std::to_string(loop1));
    EXPECT_EQ(audio.callStrings().back(), "stopAllEffects");
    EXPECT_EQ(calls[5].toString(), "pauseMusic");  // pauseAll pauses both
    EXPECT_EQ(calls[6].toString(), "pauseAllEffects");
}

TEST_F(RecordingAudioTest, MissingFileIsLoggedAndNotPlayed) {
    audio.playMusic("music/start.mp3", true);
    audio.playMusic("music/nowhere.mp3", true);
    EXPECT_EQ(audio.playEffect("music/nothing.wav", true), 0);
    EXPECT_EQ(audio.playEffect("", false), 0);

    EXPECT_EQ(audio.currentMusic(), "music/start.mp3");  // the old track goes on
    EXPECT_TRUE(audio.loopingEffects().empty());
    // Only the first playMusic counts: the three failed plays are not recorded.
    EXPECT_EQ(audio.calls().size(), 1u);
    EXPECT_EQ(countLogged("audio: file not found: music/nowhere.mp3"), 1);
    EXPECT_EQ(countLogged("audio: file not found: music/nothing.wav"), 1);
}

TEST_F(RecordingAudioTest, VolumesAreClampedAndNanIgnored) {
    struct Case {
        float in;
        float expect;
    };
    for (Case c : {Case{-1.0f, 0.0f}, Case{0.35f, 0.35f}, Case{7.0f, 1.0f}}) {
        audio.setMusicVolume(c.in);
        audio.setEffectsVolume(c.in);
        EXPECT_FLOAT_EQ(audio.musicVolume(), c.expect);
        EXPECT_FLOAT_EQ(audio.effectsVolume(), c.expect);
    }
    // The last case above left the volume at 1, so an ignored NaN shows as 1 still.
    audio.setMusicVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(audio.musicVolume(), 1.0f);
    EXPECT_EQ(countLogged("not a number"), 1);
}

TEST_F(RecordingAudioTest, DefaultInstanceRecordsAndLogIsBounded) {
    // No backend has been installed by the fixture, so this shows what instance() falls back to.
    EXPECT_NE(dynamic_cast<RecordingAudio*>(&Audio::instance()), nullptr);
    audio.setLogLimit(10);
    for (int i = 0; i < 25; ++i)
        audio.setEffectsVolume(i / 100.0f);
    // An upper bound, not an exact count, so the list may be cut below the limit. The last of the
    // 25 calls has i = 24, hence 0.24 below.
    EXPECT_LE(audio.calls().size(), 10u);
    EXPECT_EQ(audio.callStrings().back(), "setEffectsVolume 0.24");  // the newest are kept
}

}  // namespace
