// The intro-movie scene on both paths (the Android class through the bridge, the video view in
// the scene) and the video facade's checks.
#include "core/base/BSMScene.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <any>
#include <functional>

#include "../../engine/video/DamagedClips.h"
#include "PeripheryFixture.h"
#include "core/global/CoreGlobal.h"
#include "core/platform/VideoPlay.h"
#include "engine/scene/LayerColor.h"

// POSIX leaves this declaration to the program; the array is handed to posix_spawnp so that ffmpeg
// runs with the environment of the test process.
extern char** environ;

namespace {

using core::BSMScene;
namespace fs = std::filesystem;

constexpr const char* kNext = "test.scenes.Next";

// A one-second clip of 10 frames, made by ffmpeg; false when it cannot be made.
bool makeClip(const std::string& out) {
    // ffmpeg does not create the folder of its output file, so it has to exist before the run.
    fs::create_directories(fs::path(out).parent_path());
    std::vector<std::string> args = {
        "ffmpeg", "-loglevel", "error", "-y",    "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10",
        "-t",     "1",         "-c:v",  "mpeg4", out};
    std::vector<char*> argv;
    // argv holds pointers into the strings of args, so args must stay alive and unchanged until
    // the process has been started.
    for (auto& a : args)
        argv.push_back(a.data());
    // posix_spawnp finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns an error number directly, and zero means the child was started.
    if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit code has a meaning only after a normal exit, so WIFEXITED is asked first; a child
    // killed by a signal counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class BSMSceneTest : public PeripheryFixture {
protected:
    void SetUp() override {
        PeripheryFixture::SetUp();
        runScene();
        // std::any keeps the exact type put into it, so the scene factory is wrapped in a named
        // std::function type; a bare lambda would be stored under a type nobody else can name. The
        // outer lambda only hands the factory over, and nextMade rises when the factory itself
        // runs.
        core::G().modules.registerModule(kNext, [this] {
            return std::any(std::function<std::unique_ptr<engine::Scene>()>([this] {
                ++nextMade;
                auto s = engine::Scene::create();
                // running() tells scenes apart by name alone, so the tests look for this string.
                s->setName("Next");
                return s;
            }));
        });
    }
    // The running scene is read after one tick, and the cast gives null when another kind of scene
    // is running by then.
    BSMScene* start(const std::string& first = "music/a.mp4", const std::string& second = "music/b.mp4") {
        engine::Director::instance().replaceScene(std::make_unique<BSMScene>(first, second, kNext));
        ticks(1);
        return dynamic_cast<BSMScene*>(engine::Director::instance().getRunningScene());
    }
    [[nodiscard]] static std::string running() {
        return engine::Director::instance().getRunningScene()->getName();
    }
    // This reads the first child, so it relies on the scene keeping its background beneath its
    // other children.
    [[nodiscard]] static engine::Color3B background(const BSMScene* s) {
        return s->getChildren().front()->getColor();
    }
    // A fatal assertion needs a function returning void, and it leaves only this helper, not the
    // test that called it.
    void makeClips() {
        ASSERT_TRUE(makeClip(tmp / "res/music/a.mp4") && makeClip(tmp / "res/music/b.mp4"))
            << "ffmpeg could not make the test clips";
    }
    // Both at() calls throw for a call or argument that does not exist, and std::get throws unless
    // the argument was passed as a string. The numbers compared through here are therefore texts
    // such as "0" and "2".
    [[nodiscard]] std::string arg(std::size_t call, std::size_t index) const {
        return std::get<std::string>(bridgeFake->calls().at(call).args.at(index));
    }

    static constexpr engine::Color3B kBlue{95, 205, 240};
    // Counts runs of the factory, which shows a next scene made twice even where the running
    // scene's name would look the same.
    int nextMade = 0;
};

TEST_F(BSMSceneTest, AndroidPlaysBothClipsThroughTheBridgeThenOpensTheNextScene) {
    writePng("res/music/a.mp4", 1, 1);  // only its presence matters here
    setPlatform("android");
    auto* scene = start();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getName(), "BSMScene");
    EXPECT_FALSE(scene->isInScenePath());
    EXPECT_EQ(background(scene), (engine::Color3B{95, 205, 240}));
    EXPECT_TRUE(logged("BSMScene:ctor:music/b.mp4 test.scenes.Next"));

    ASSERT_EQ(bridgeFake->calls().size(), 1u);
    const auto& call = bridgeFake->calls()[0];
    EXPECT_EQ(call.classPath, "com.quillory.video.PlayVideo");
    EXPECT_EQ(call.methodName, "playVideo");
    EXPECT_EQ(call.signature, "");
    ASSERT_EQ(call.args.size(), 6u);
    EXPECT_EQ(arg(0, 0), tmp / "res/music/a.mp4") << "a file found is handed over by its full path";
    EXPECT_EQ(arg(0, 1), "0");
    EXPECT_EQ(arg(0, 2), "0");
    EXPECT_EQ(arg(0, 3), "0");
    // Event 4 is only logged: the call count checked after the two end reports is 2, so this event
    // started no clip.
    bridgeFake->invokeCallback(0, 4);
    EXPECT_TRUE(logged("点击到了。。。"));

    bridgeFake->invokeCallback(0, 5, "1.0");
    // The repeat must be swallowed. If it counted as another end, it would be taken for the end of
    // the second clip and open the next scene too early; the call count of 2 and the name of the
    // running scene below rule that out.
    bridgeFake->invokeCallback(0, 5, "1.0");  // a second report of the same end
    ASSERT_EQ(bridgeFake->calls().size(), 2u);
    EXPECT_EQ(arg(1, 0), "music/b.mp4") << "a file not found goes under its bare name";
    EXPECT_EQ(arg(1, 2), "2");
    EXPECT_EQ(running(), "BSMScene");

    bridgeFake->invokeCallback(1, 5, "2.0");
    EXPECT_TRUE(logged("播放完毕啊"));
    // The change of scene is checked after a tick, not straight after the callback.
    ticks(1);
    EXPECT_EQ(running(), "Next");
    EXPECT_EQ(nextMade, 1);
    // The fake bridge can still invoke the callback after the scene has been replaced, so the
    // callback must cope with a late report without reaching for the old scene or making another
    // one.
    bridgeFake->invokeCallback(1, 5, "2.0");  // the scene is gone
    ticks(1);
    EXPECT_EQ(nextMade, 1);
}

TEST_F(BSMSceneTest, WhichPathAndWhichClipFirst) {
    struct Case {
        const char* platform;
        std::optional<double> hostVersion;
        bool host;
        bool inScene;
        const char* firstClip;
    };
    // The rows show that the bridge is used on Android when the host version is unset or 8, while
    // 7.5 plays in the scene. On ios and linux even version 9 stays in the scene. The host flag
    // does not influence the path, only which clip comes first.
    const Case cases[] = {
        {"android", std::nullopt, false, false, "music/a.mp4"},
        {"android", 8, false, false, "music/a.mp4"},
        {"android", 8, true, false, "music/b.mp4"},
        {"android", 7.5, false, true, "music/a.mp4"},
        {"ios", 9, false, true, "music/a.mp4"},
        {"ios", std::nullopt, true, true, "music/b.mp4"},
        {"linux", 9, false, true, "music/a.mp4"},  // no bridge off Android
    };
    makeClips();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + (c.host ? " host" : ""));
        setPlatform(c.platform);
        engine::HostApplication::instance().globals().hotUpdateVersion = c.hostVersion;
        // Both globals change together, and the rows check their joint effect: with them set,
        // b.mp4 is the first clip instead of a.mp4.
        core::G().IS_QUILLORY_PLAT = c.host;
        core::G().GAME_SERVER_ID = c.host ? 2 : 0;
        // The fake keeps the calls of earlier rows, so each row measures from the count at its
        // start, and that count is also the index of its own new call.
        const std::size_t before = bridgeFake->calls().size();
        auto* scene = start();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->isInScenePath(), c.inScene);
        EXPECT_EQ(background(scene), c.inScene ? engine::Color3B::white() : BSMSceneTest::kBlue);
        // Only the in-scene path has a player to pause, so only there is a listener for the
        // background message expected.
        EXPECT_EQ(bus().listenerCount(core::CoreMesgType::onEnterBackground), c.inScene ? 1u : 0u);
        if (c.inScene) {
            ASSERT_NE(scene->getVideoPlayer(), nullptr);
            EXPECT_EQ(scene->getVideoPlayer()->getFileName(), tmp / ("res/" + std::string(c.firstClip)));
            EXPECT_EQ(scene->getVideoPlayer()->getLocalZOrder(), 99);
            EXPECT_EQ(scene->getVideoPlayer()->getContentSize(), engine::Size(1024, 768));
            EXPECT_EQ(bridgeFake->calls().size(), before);
        } else {
            ASSERT_EQ(bridgeFake->calls().size(), before + 1);
            EXPECT_EQ(arg(before, 0), tmp / ("res/" + std::string(c.firstClip)));
            // The third argument goes with the clip and not with the order of play: b.mp4 carries
            // "2" here as the first clip, just as it does as the second clip in the test above.
            EXPECT_EQ(arg(before, 2), std::string(c.firstClip) == "music/b.mp4" ? "2" : "0");
        }
        // Another scene takes over so that the movie scene exits before the next row. A listener
        // left behind would be added to the next row's count.
        runScene();
        EXPECT_EQ(bus().listenerCount(core::CoreMesgType::onEnterBackground), 0u) << "dropped on exit";
    }
}

TEST_F(BSMSceneTest, InSceneFirstClipCannotBeSkippedThenTheSecondPlaysAndEnds) {
    makeClips();
    auto* scene = start();
    ASSERT_TRUE(scene->isInScenePath());
    auto* video = scene->getVideoPlayer();
    ASSERT_TRUE(scene->getView());
    EXPECT_EQ(scene->getView()->getLocalZOrder(), 9999);
    advance(0.3f);
    EXPECT_TRUE(video->isPlaying());
    writeFrame("intro-movie");

    tap({500, 300});
    EXPECT_TRUE(logged("点击"));
    video->pause();  // the player's own pause: the first clip plays on
    // Two ticks give a delayed reaction to the tap or the pause time to show before the state is
    // checked.
    ticks(2);
    EXPECT_TRUE(video->isPlaying());
    EXPECT_FALSE(scene->isOnMoveie2());

    // Together with the 0.3 seconds above this passes the end of the one-second first clip, while
    // the second is still about half a second in. The same step again then carries the second past
    // its own end.
    advance(1.2f);
    EXPECT_TRUE(scene->isOnMoveie2());
    EXPECT_EQ(video->getFileName(), tmp / "res/music/b.mp4");
    EXPECT_TRUE(logged("eventType = 3"));
    advance(1.2f);
    ticks(1);
    EXPECT_EQ(running(), "Next");
    EXPECT_EQ(nextMade, 1);
}

// Damaged clips on the in-scene path: each logs, counts as completed, and the next scene follows.
TEST_F(BSMSceneTest, InSceneDamagedClipsGoOnToTheNextScene) {
    // The damaged clips are derived from the generated logo movie, so this test needs the
    // generated resources and fails at the next line without them.
    const auto clips = engine::test::damagedClips(PIM_RES_DIR "/music/logoani.mp4");
    ASSERT_FALSE(clips.empty()) << "the generated logo clip is missing";
    for (const auto& clip : clips) {
        // Both files get the same damaged bytes, so the scene has to get past the damage twice
        // before the next scene can open.
        engine::test::writeFile(tmp / "res/music/a.mp4", clip.bytes);
        engine::test::writeFile(tmp / "res/music/b.mp4", clip.bytes);
        // Without this the log checks below could pass on lines written for the previous clip.
        lines.clear();
        start();
        ASSERT_EQ(running(), "BSMScene") << clip.label;
        // Six seconds is the limit for both clips together; a player waiting for frames that never
        // come would leave BSMScene running and fail the next check.
        advance(6);
        EXPECT_EQ(running(), "Next") << clip.label;
        EXPECT_TRUE(logged("eventType = 3")) << clip.label;
        // The line has to begin with "video ", which logged() could not tell, as it finds a text
        // anywhere in a line.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.starts_with("video ");
        })) << clip.label;
    }
    // One factory run for each damaged clip means that no clip was stuck and none opened the next
    // scene twice.
    EXPECT_EQ(nextMade, static_cast<int>(clips.size()));
}

TEST_F(BSMSceneTest, HostModeSecondClipEndsOnATapAPauseOrItsEnd) {
    makeClips();
    setPlatform("ios");
    core::G().IS_QUILLORY_PLAT = true;
    core::G().GAME_SERVER_ID = 2;
    // Host mode starts with the second clip, the one that may be cut short. Tap and pause come 0.2
    // seconds into a one-second clip, so only the trigger can have ended it; the third waits until
    // 0.2 + 1.3 = 1.5 seconds, past the clip's own end.
    const std::vector<std::pair<const char*, std::function<void(BSMScene*)>>> triggers = {
        {"tap",
         [this](BSMScene*) {
             tap({10, 10});
         }},
        {"pause", [](BSMScene* s) { s->getVideoPlayer()->pause(); }},
        {"end", [](BSMScene*) { advance(1.3f); }},
    };
    int made = 0;
    for (const auto& [name, trigger] : triggers) {
        SCOPED_TRACE(name);
        auto* scene = start();
        EXPECT_TRUE(scene->isOnMoveie2());
        advance(0.2f);
        trigger(scene);
        ticks(2);
        EXPECT_EQ(running(), "Next");
        // nextMade is not reset between the triggers, so the expected total runs 1, 2, 3. A
        // trigger that asked for the scene twice would put it ahead.
        EXPECT_EQ(nextMade, ++made) << "made once, whatever else asks";
    }
}

TEST_F(BSMSceneTest, BackgroundPausesWithoutSkippingAndForegroundPlaysOn) {
    makeClips();
    setPlatform("ios");
    core::G().IS_QUILLORY_PLAT = true;
    core::G().GAME_SERVER_ID = 2;
    auto* scene = start();
    advance(0.2f);
    // Host mode matters here: a pause of the player ends the clip in this mode, as the triggers
    // above show, so the pause made for the background has to be told apart from that one.
    bus().sendMessage(core::MessageManager::msg(core::CoreMesgType::onEnterBackground));
    // A scene change asked for by mistake would have happened within these ticks.
    ticks(3);
    EXPECT_TRUE(logged("切换到后台"));
    EXPECT_FALSE(scene->getVideoPlayer()->isPlaying());
    EXPECT_EQ(running(), "BSMScene") << "going to the background does not skip the clip";
    bus().sendMessage(core::MessageManager::msg(core::CoreMesgType::onEnterForeground));
    EXPECT_TRUE(logged("切换到钱台"));
    EXPECT_TRUE(scene->getVideoPlayer()->isPlaying());
}

TEST_F(BSMSceneTest, AMissingNextSceneIsLoggedAndTheSceneStays) {
    // The module name is not registered, so the scene runs through both clips and only then finds
    // that it has nothing to open.
    engine::Director::instance().replaceScene(std::make_unique<BSMScene>("x.mp4", "y.mp4", "no.such.Scene"));
    advance(0.2f);  // both clips missing: each reports its end at once
    EXPECT_TRUE(logged("BSMScene: 后续场景模块不是场景: no.such.Scene"));
    EXPECT_EQ(running(), "BSMScene");
}

TEST_F(BSMSceneTest, VideoFacadeChecksItsConfiguration) {
    using Config = core::VideoPlay::Config;
    struct Case {
        const char* name;
        std::optional<Config> cfg;
        const char* error;
    };
    // The empty braces for overback make an empty std::function, which is refused, while a lambda
    // that does nothing is accepted. The last row leaves pos and fullscreen out so that their
    // defaults of 0 can be checked.
    const Case cases[] = {
        {"no configuration", std::nullopt, "VideoPlay : config 或者 config.path 不能为空."},
        {"no path", Config{.path = std::nullopt, .overback = [] {}},
         "VideoPlay : config 或者 config.path 不能为空."},
        {"no end callback", Config{.path = "music/a.mp4", .overback = {}},
         "VideoPlay : 播放完毕回调 不能为空."},
        {"complete", Config{.path = "music/a.mp4", .overback = [] {}, .clicktype = 2}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        core::VideoPlay player;
        EXPECT_EQ(player.playVideo(c.cfg), c.error == nullptr);
        if (c.error) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], c.error);
            // A refused configuration is not kept, so getConfig() stays empty after a failed call.
            EXPECT_FALSE(player.getConfig());
        } else {
            ASSERT_TRUE(player.getConfig());
            EXPECT_EQ(player.getConfig()->pos, 0);
            EXPECT_EQ(player.getConfig()->clicktype, 2);
            EXPECT_EQ(player.getConfig()->fullscreen, 0);
        }
        // Even the complete configuration makes no bridge call: playVideo checks and stores it,
        // and the result only says whether it was accepted.
        EXPECT_TRUE(bridgeFake->calls().empty()) << "nothing is played";
    }
}

}  // namespace
