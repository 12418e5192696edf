// The hand-over to the game: MyApp::run loads the entry module; the template scene loads it
// when made and gives way to the map scene when entered.
#include <gtest/gtest.h>

#include "../StartupFixture.h"
#include "app/MyApp.h"
#include "app/scenes/MainScene.h"
#include "core/init.h"

namespace {

using Entry = StartupFixture;

TEST_F(Entry, RunAddsResAndLoadsTheGameEntryOnce) {
    core::init(application());
    int loads = 0;
    core::G().modules.registerModule(app::MyApp::kGameEntry, [&] {
        ++loads;
        engine::Director::instance().runWithScene(engine::Scene::create());
        return std::any(true);
    });
    app::MyApp myApp;
    myApp.run();
    EXPECT_EQ(loads, 1);
    const auto& paths = engine::FileUtils::instance().searchPaths();
    // The file system keeps entries resolved against its root, here a temp folder, so the check
    // looks at the end of each path instead of comparing with "res/".
    EXPECT_TRUE(
        std::any_of(paths.begin(), paths.end(), [](const std::string& p) { return p.ends_with("res/"); }));
    // Making the scene asks for the same entry module. The registry still holds its value, so
    // loads stays at 1.
    auto scene = app::MainScene::create();  // made: loads the entry, already loaded
    EXPECT_EQ(scene->getName(), "MainScene");
    EXPECT_EQ(loads, 1);
}

TEST_F(Entry, MainSceneGivesWayToTheMapScene) {
    core::init(application());
    core::G().modules.registerModule(app::MyApp::kGameEntry, [] { return std::any(true); });
    core::G().modules.registerModule(app::MainScene::kMapScene, [] {
        // std::any matches on the exact type it holds. The lambda is wrapped in SceneFactory
        // first, as a bare lambda would be stored under its own closure type and a cast to
        // SceneFactory would fail.
        return std::any(app::SceneFactory([] {
            auto map = engine::Scene::create();
            map->setName("map");
            return map;
        }));
    });
    auto& director = engine::Director::instance();
    director.runWithScene(app::MainScene::create());
    // The first frame is enough for the template scene to enter, load the map module and hand over
    // to the scene its factory makes.
    director.tick(1.0f / 60);
    ASSERT_NE(director.getRunningScene(), nullptr);
    EXPECT_EQ(director.getRunningScene()->getName(), "map");
}

TEST_F(Entry, WithoutAGameTheEmptySceneStillAnswersTheBackKey) {
    core::init(application());
    app::MyApp myApp;
    // No entry module is registered in this test, so run has nothing to load and a plain BaseScene
    // ends up running.
    myApp.run();
    auto& director = engine::Director::instance();
    ASSERT_NE(director.getRunningScene(), nullptr);
    EXPECT_EQ(director.getRunningScene()->getName(), "BaseScene");
    // On the headless device the back key's question is held as a pending alert, which the test
    // can look at.
    engine::KeyDispatcher::instance().keyReleased("back");
    EXPECT_TRUE(engine::Device::instance().hasPendingAlert());
}

}  // namespace
