// The text and log expectations of a scenario: a label counts as showing while it runs on the
// scene, it and every parent visible, and not fully transparent; a log line counts from the start
// (the start-up's lines, before the scenario runs, included) up to the step that asks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Renderer.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

class ScenarioText : public ::testing::Test {
protected:
    void SetUp() override {
        Director::install(std::make_unique<Director>());
        AppOptions o;
        o.headless = true;
        app = std::make_unique<Application>(o);
        ASSERT_TRUE(app->init());
        Director::instance().runWithScene(Scene::create());
        Scene* scene = Director::instance().getRunningScene();
        scene->addChild(Label::create("您还没有登录，请先登录", "", 30));
        scene->addChild(Label::create("hidden", "", 30))->setVisible(false);
        scene->addChild(Label::create("clear", "", 30))->setOpacity(0);
        auto* group = scene->addChild(Node::create());
        group->addChild(Label::create("under a hidden parent", "", 30));
        group->setVisible(false);
    }
    void TearDown() override {
        app.reset();
        setLogSink({});
        Director::reset();
        Renderer::reset();
        Device::reset();
        Audio::reset();
    }
    // The runner is made before the start-up's steps, as the game makes it.
    int run(const std::string& text, const std::function<void()>& startUp = {}) {
        auto parsed = Scenario::parse(text, "t.txt");
        EXPECT_TRUE(std::holds_alternative<Scenario>(parsed));
        ScenarioRunner runner(*app, "shots");
        if (startUp)
            startUp();
        return runner.run(std::get<Scenario>(parsed));
    }
    std::unique_ptr<Application> app;
};

TEST_F(ScenarioText, OnlyALabelThatShowsCounts) {
    EXPECT_EQ(run("expect-text 请先登录\nexpect-no-text nothing like it\n"), 0);
    for (const char* hidden : {"hidden", "clear", "under a hidden parent"}) {
        EXPECT_EQ(run(std::string("expect-no-text ") + hidden), 0) << hidden;
        EXPECT_EQ(run(std::string("expect-text ") + hidden), 1) << hidden;
    }
    EXPECT_EQ(run("expect-no-text 请先登录"), 1);
}

TEST_F(ScenarioText, LogLinesCountFromTheStartUpToTheStepThatAsks) {
    auto startUp = [] {
        log("start-up line");
        Director::instance().getScheduler().scheduleOnce([] { log("a later line"); }, 0.5f);
    };
    EXPECT_EQ(run("expect-log start-up\nexpect-no-log later\nwait 1\nexpect-log a later line\n"
                  "expect-log start-up line\nexpect-no-log never said\n",
                  startUp),
              0);
    EXPECT_EQ(run("expect-log a later line\n", startUp), 1) << "not yet said";
    EXPECT_EQ(run("wait 1\nexpect-no-log later\n", startUp), 1);
    EXPECT_EQ(run("expect-no-log start-up\n", startUp), 1);
}

}  // namespace
