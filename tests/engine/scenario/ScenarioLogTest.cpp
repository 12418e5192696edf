// The log expectations of a scenario: a line counts from the start (the lines of the start-up,
// before the scenario runs, included) up to the step that asks.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Renderer.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

class ScenarioLog : public ::testing::Test {
protected:
    void SetUp() override {
        Director::install(std::make_unique<Director>());
        AppOptions o;
        o.headless = true;
        app = std::make_unique<Application>(o);
        ASSERT_TRUE(app->init());
        Director::instance().runWithScene(Scene::create());
    }
    void TearDown() override {
        app.reset();
        setLogSink({});
        Director::reset();
        Renderer::reset();
        Device::reset();
        Audio::reset();
    }
    // The runner is made before the start-up logs, as the game makes it; a timer logs later.
    int run(const std::string& text) {
        auto parsed = Scenario::parse(text, "t.txt");
        EXPECT_TRUE(std::holds_alternative<Scenario>(parsed));
        ScenarioRunner runner(*app, "shots");
        log("start-up line");
        Director::instance().getScheduler().scheduleOnce([] { log("a later line"); }, 0.5f);
        return runner.run(std::get<Scenario>(parsed));
    }
    std::unique_ptr<Application> app;
};

TEST_F(ScenarioLog, LinesCountFromTheStartUpToTheStepThatAsks) {
    EXPECT_EQ(run("expect-log start-up\nexpect-no-log later\nwait 1\nexpect-log a later line\n"
                  "expect-log start-up line\nexpect-no-log never said\n"),
              0);
    EXPECT_EQ(run("expect-log a later line\n"), 1) << "not yet said";
    EXPECT_EQ(run("wait 1\nexpect-no-log later\n"), 1);
    EXPECT_EQ(run("expect-no-log start-up\n"), 1);
}

}  // namespace
