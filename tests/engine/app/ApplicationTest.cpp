// The application's end: the scene leaves first, then the shutdown steps, last added first,
// while the director and its scheduler still live; then nothing is left scheduled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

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
    void TearDown() override {
        Director::reset();
        Renderer::reset();
        Device::reset();
        Audio::reset();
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
    auto& scheduler = director.getScheduler();
    Scheduler::Handle retry = scheduler.scheduleRepeat([](float) {}, 5);
    app.addShutdownStep([&] { log.push_back("made first"); });
    app.addShutdownStep([&] {
        // A service's destructor cancels its timer on the scheduler it was given.
        EXPECT_EQ(&Director::instance(), &director);
        scheduler.unschedule(retry);
        scheduler.scheduleOnce([] {}, 1);  // and may leave something behind
        log.push_back("made last");
    });
    app.shutdown();
    EXPECT_EQ(log, (std::vector<std::string>{"scene exit", "made last", "made first"}));
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_EQ(scheduler.count(), 0u);
    app.shutdown();  // once only
    EXPECT_EQ(log.size(), 3u);
}

}  // namespace
