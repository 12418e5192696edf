/*
 * Plays clips in a VideoView on virtual time and checks the events it reports, kept as numbers: 0
 * on play, 1 on pause, 3 on completion. The clips are a good one made by ffmpeg, one that does not
 * exist, and damaged copies of a real one. The listener is attached and the scene is running
 * before a file is set and played, so no event is missed; ticks then move the clip on.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <vector>

#include "../scene/SceneFixture.h"
#include "DamagedClips.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoView.h"

// POSIX leaves this declaration to the program; it gives ffmpeg the test's own environment.
extern char** environ;

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A one-second clip of 10 frames, made by ffmpeg in a fresh folder.
std::string makeClip(const fs::path& dir) {
    fs::create_directories(dir);
    std::string out = (dir / "clip.mp4").string();
    std::vector<std::string> args = {
        "ffmpeg", "-loglevel", "error", "-y",    "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10",
        "-t",     "1",         "-c:v",  "mpeg4", out};
    // The pointers lead into the strings of `args`, which must stay unchanged until the spawn. No
    // shell is involved, so the path needs no quoting.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0)
        return "";
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit code means something only after a normal exit, so that is tested first. Every
    // failure gives an empty path.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : "";
}

class VideoViewTest : public SceneFixture {
protected:
    // Process id and test name keep tests that run side by side out of each other's folders.
    fs::path dir =
        fs::temp_directory_path() / ("video-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void TearDown() override {
        SceneFixture::TearDown();
        // A folder that was never made, as in the missing-clip test, is no error here.
        fs::remove_all(dir);
    }
};

TEST_F(VideoViewTest, PlaysToTheEndOnVirtualTimeAndReportsEventsInOrder) {
    const std::string clip = makeClip(dir);
    ASSERT_FALSE(clip.empty()) << "ffmpeg could not make the test clip";
    auto scene = Scene::create();
    VideoView* v = scene->addChild(VideoView::create());
    v->setContentSize({1024, 768});
    std::vector<int> events;
    v->addEventListener([&](VideoView*, VideoView::Event e) { events.push_back(static_cast<int>(e)); });
    Director::instance().runWithScene(std::move(scene));
    v->setFileName(clip);
    v->play();
    ticks(30);
    v->pause();
    // Two seconds, twice the clip's length: if paused time counted, the clip would have completed.
    // The played parts are 30 + 45 ticks, 1.25 s in all.
    ticks(120);  // paused: time stands still
    EXPECT_EQ(events, (std::vector<int>{0, 1}));
    v->play();
    ticks(45);
    EXPECT_EQ(events, (std::vector<int>{0, 1, 0, 3}));
    EXPECT_GE(v->currentTime(), 1.0);
}

TEST_F(VideoViewTest, MissingClipLogsAndCompletes) {
    auto scene = Scene::create();
    VideoView* v = scene->addChild(VideoView::create());
    std::vector<int> events;
    v->addEventListener([&](VideoView*, VideoView::Event e) { events.push_back(static_cast<int>(e)); });
    Director::instance().runWithScene(std::move(scene));
    v->setFileName("res/music/nothing.mp4");
    v->play();
    ticks(1);
    // Completion comes within one tick and without a 0 before it, as nothing started to play.
    EXPECT_EQ(events, (std::vector<int>{3}));
}

// A damaged clip must never reach the scaler: each one logs an error and reports completed,
// the part of a cut clip that decodes having played first.
TEST_F(VideoViewTest, DamagedClipsLogAndComplete) {
    const auto clips = engine::test::damagedClips(PIM_RES_DIR "/music/logoani.mp4");
    // With an empty table the loop below would pass without checking anything.
    ASSERT_FALSE(clips.empty()) << "the generated logo clip is missing";
    std::vector<std::string> errors;
    engine::setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
    auto scene = Scene::create();
    VideoView* v = scene->addChild(VideoView::create());
    std::vector<int> events;
    v->addEventListener([&](VideoView*, VideoView::Event e) { events.push_back(static_cast<int>(e)); });
    Director::instance().runWithScene(std::move(scene));
    for (const auto& clip : clips) {
        // The same view and path serve every clip, so each round also checks that setting an
        // unchanged name reads the new contents.
        const fs::path file = dir / "damaged.mp4";
        engine::test::writeFile(file, clip.bytes);
        events.clear();
        errors.clear();
        v->setFileName(file.string());
        v->play();
        ticks(60 * 5);
        // Stops here when nothing was reported, since back() on an empty vector is undefined.
        ASSERT_FALSE(events.empty()) << clip.label;
        EXPECT_EQ(events.back(), 3) << clip.label;
        EXPECT_FALSE(errors.empty()) << clip.label;
    }
    engine::setLogSink({});
}

}  // namespace
