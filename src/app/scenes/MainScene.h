#pragma once
// A template scene named "MainScene" that nothing enters: made, it loads the game's entry
// module; entered, it replaces itself by a new map scene (the module "pimberly.scenes.MapScene",
// whose value is a SceneFactory); its exit hook adds nothing.
#include <functional>
#include <memory>

#include "engine/scene/Scene.h"

namespace app {

using SceneFactory = std::function<std::unique_ptr<engine::Scene>()>;

class MainScene : public engine::Scene {
public:
    static constexpr const char* kMapScene = "pimberly.scenes.MapScene";

    MainScene();
    static std::unique_ptr<MainScene> create() { return std::make_unique<MainScene>(); }

    void onEnter() override;
};

}  // namespace app
