// Real sound through SDL_mixer to SDL's disk audio driver: the title music and the sound of a
// click (the map's cat) reach the device as samples; the music switch and the sound switch of
// the settings silence the device, and a second start with both kept off in data.dat plays
// nothing on the title.
#include "DiskAudio.h"
#include "Places.h"
#include "WindowFixture.h"

namespace window_test {
namespace {

constexpr double kLatency = 0.25;  // seconds the device may still play after a switch
constexpr std::size_t kLatencyBytes = std::size_t(kLatency * DiskAudio::kBytesPerSecond);

std::map<std::string, std::string> diskAudio(const DiskAudio& out) {
    return {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", out.path()}};
}

TEST_F(WindowTest, MusicAndClickSoundsReachTheDeviceAndTheSwitchesSilenceIt) {
    const Places at(1024);
    headless("wait 5.5\n" + tapLine(at.overlayClose) + "wait 0.5\nshot title\n");
    int peak = 0;
    {
        const DiskAudio out(dir_ + "first.raw");
        auto game = start({}, diskAudio(out));
        ASSERT_EQ(game->failure(), "");
        ASSERT_TRUE(out.waitSound(0)) << "the title music never reached the device\n" << game->tail();

        // To the map, its guide bubble closed, then the settings' music and sound page.
        game->tap(at.overlayClose.x, at.overlayClose.y);
        ASSERT_TRUE(shows(*game, "title"));
        game->tap(at.wheel.x, at.wheel.y);
        ASSERT_TRUE(game->waitLog("MapScene: offset 0")) << game->tail();
        game->tap(at.bubbleClose.x, at.bubbleClose.y);
        ASSERT_TRUE(game->waitLog("BabyTalk: closed")) << game->tail();
        game->tap(at.settings.x, at.settings.y);
        ASSERT_TRUE(game->waitLog("setMusicBtn IsPlayMusic = true click = false")) << game->tail();
        game->tap(at.soundTab.x, at.soundTab.y);

        game->tap(at.musicSwitch.x, at.musicSwitch.y);
        ASSERT_TRUE(game->waitLog("setMusicBtn IsPlayMusic = false click = true")) << game->tail();
        EXPECT_TRUE(out.silentFor(out.size() + kLatencyBytes, 1.0, peak))
            << "the map music goes on with the music switched off: a sample of " << peak;

        game->tap(at.settingsClose.x, at.settingsClose.y);
        ASSERT_TRUE(game->waitLog("big 推出")) << game->tail();
        const auto beforeCat = out.size();
        game->tap(at.cat.x, at.cat.y);
        EXPECT_TRUE(out.waitSound(beforeCat)) << "the cat's sound never reached the device\n" << game->tail();

        game->tap(at.settings.x, at.settings.y);
        ASSERT_TRUE(game->waitLog("setMusicBtn IsPlayMusic = false click = false")) << game->tail();
        game->tap(at.soundTab.x, at.soundTab.y);
        game->tap(at.soundSwitch.x, at.soundSwitch.y);
        ASSERT_TRUE(game->waitLog("setSoundBtn IsPlaySounds = false click = true")) << game->tail();
        game->tap(at.settingsClose.x, at.settingsClose.y);
        ASSERT_TRUE(game->waitLog("big 推出", 2)) << game->tail();
        const auto afterSwitch = out.size() + kLatencyBytes;
        game->tap(at.cat.x, at.cat.y);
        EXPECT_TRUE(out.silentFor(afterSwitch, 1.5, peak))
            << "a click still sounds with the sound switched off: a sample of " << peak;
    }

    // The switches were saved: a second start plays no title music. The device may not even open.
    const DiskAudio out(dir_ + "second.raw");
    auto game = start({}, diskAudio(out));
    ASSERT_EQ(game->failure(), "");
    ASSERT_TRUE(shows(*game, "title"));
    EXPECT_LE(out.peak(0, out.size()), DiskAudio::kSilence)
        << "the title music plays with music switched off";
}

}  // namespace
}  // namespace window_test
