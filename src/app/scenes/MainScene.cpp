/*
 * Chains two module loads: the constructor runs the entry module, and entering fetches the map
 * scene's factory and hands its new scene to the director.
 */
#include "app/scenes/MainScene.h"

#include "app/MyApp.h"
#include "core/global/Globals.h"
#include "engine/scene/Director.h"

namespace app {

MainScene::MainScene() {
    setName("MainScene");
    core::G().modules.require(MyApp::kGameEntry);
}

void MainScene::onEnter() {
    Scene::onEnter();
    auto* module = core::G().modules.require(kMapScene);
    if (!module)
        return;
    // The pointer form of any_cast gives null for a value of another type instead of throwing;
    // this scene then stays.
    if (const auto* factory = std::any_cast<SceneFactory>(module); factory && *factory)
        engine::Director::instance().replaceScene((*factory)());
}

}  // namespace app
