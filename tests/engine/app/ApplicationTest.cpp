// The application's end: the scene leaves first, then the shutdown steps, last added first,
// while the director and its scheduler still live; then nothing is left scheduled.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../filesystem/TempDir.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

// Writes to a vector owned by the test, which has to outlive the scene.
class Leaving : public Scene {
public:
    explicit Leaving(std::vector<std::string>& log) : log_(log) {}
    void onExit() override {
        Scene::onExit();
        log_.push_back("scene exit");
    }

private:
    std::vector<std::string>& log_;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Director::install(std::make_unique<Director>()); }
    // Runs once the test's local Application is gone. The director is reset first, while the
    // renderer, device, audio and files are still installed.
    void TearDown() override {
        Director::reset();
        Renderer::reset();
        Device::reset();
        Audio::reset();
        FileUtils::reset();
    }
    static AppOptions headless() {
        AppOptions o;
        o.headless = true;
        return o;
    }
};

TEST_F(ApplicationTest, ShutdownLetsTheSceneLeaveThenRunsTheStepsLastFirstWithTheDirectorAlive) {
    std::vector<std::string> log;
    Application app(headless());
    ASSERT_TRUE(app.init());
    Director& director = Director::instance();
    director.runWithScene(std::make_unique<Leaving>(log));
    // Read again after shutdown, which therefore has to leave the director and its scheduler in
    // place.
    auto& scheduler = director.getScheduler();
    Scheduler::Handle retry = scheduler.scheduleRepeat([](float) {}, 5);
    app.addShutdownStep([&] { log.push_back("made first"); });
    // Registered second, so it runs first and its entry comes before "made first" in the log.
    app.addShutdownStep([&] {
        // A service's destructor cancels its timer on the scheduler it was given.
        EXPECT_EQ(&Director::instance(), &director);
        scheduler.unschedule(retry);
        scheduler.scheduleOnce([] {}, 1);  // and may leave something behind
        log.push_back("made last");
    });
    // The steps refer to locals declared after app, such as retry, so they are run here while
    // those locals still live.
    app.shutdown();
    EXPECT_EQ(log, (std::vector<std::string>{"scene exit", "made last", "made first"}));
    EXPECT_EQ(director.getRunningScene(), nullptr);
    // The step cancelled the repeating timer but left a new one-shot behind, so the count reaches
    // 0 only if shutdown clears the scheduler after the steps have run.
    EXPECT_EQ(scheduler.count(), 0u);
    app.shutdown();  // once only
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(ApplicationTest, AFrameSwitchesToThePendingSceneBeforeItsServicesPollTheNetwork) {
    Application app(headless());
    ASSERT_TRUE(app.init());
    Director& director = Director::instance();
    // The scene is running as soon as this returns, which the next line relies on. A scene given
    // to replaceScene waits for the next frame instead.
    director.runWithScene(Scene::create());
    director.getRunningScene()->setName("old");
    std::vector<std::string> seen;  // the scene a reply would be shown on
    app.addFrameService([&](float) { seen.push_back(director.getRunningScene()->getName()); });
    auto next = Scene::create();
    next->setName("new");
    director.replaceScene(std::move(next));  // say, by the tap that sent the request
    app.frame();
    // One frame makes one service call. A service polled before the switch would have recorded
    // "old".
    EXPECT_EQ(seen, std::vector<std::string>{"new"});
}

TEST_F(ApplicationTest, AResourceRootThatIsMissingOrHoldsNoPicturesStopsTheStart) {
    test::TempDir tmp;
    std::vector<std::string> errors;
    setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
    struct Case {
        std::string res;
        bool starts;
        const char* says;
    };
    std::filesystem::create_directories(tmp / "empty/res/image");
    std::filesystem::create_directories(tmp / "full/res/image");
    // Three bytes of text, not a real picture: this case starts because the folder holds a file,
    // whatever is in it.
    std::ofstream(tmp / "full/res/image/a.png") << "png";
    for (const Case& c :
         {Case{tmp / "none/res", false, "the resource root does not exist: "},
          Case{tmp / "empty/res", false, "the resource root has no image/ with files in it: "},
          Case{tmp / "full/res", true, ""},
          Case{tmp / "full", false, "the resource root must be a folder named res: "}}) {
        errors.clear();
        AppOptions o = headless();
        // The last case names an existing folder that even contains a filled res, and is refused
        // because its own name is "full".
        o.resDir = c.res;
        o.requiredResFolders = {"image"};
        Application app(o);
        EXPECT_EQ(app.init(), c.starts) << c.res;
        if (!c.starts) {
            // A refused start logs exactly one error, and the check below relies on that entry
            // being there.
            ASSERT_EQ(errors.size(), 1u) << c.res;
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. The message goes on after the prefix, so the whole line is not compared.
            EXPECT_EQ(errors[0].rfind(c.says, 0), 0u) << errors[0];
        }
    }
    setLogSink({});
}

}  // namespace
