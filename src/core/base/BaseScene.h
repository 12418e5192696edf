#pragma once
// Base of the system's scenes: named "BaseScene" (a subclass constructor may set another name),
// the back key opens the exit alert from construction until the scene leaves, and on leaving
// the scene turns the key off and drops every bus listener whose target is the scene. A
// subclass that overrides onExit calls BaseScene::onExit first.
//
//   class MapScene : public core::BaseScene {
//       void onExit() override { BaseScene::onExit(); saveScroll(); }
//   };
#include <string>

#include "core/manager/MessageManager.h"
#include "engine/scene/Scene.h"

namespace core {

class BaseScene : public engine::Scene {
public:
    static constexpr const char* kName = "BaseScene";

    BaseScene();

    void onExit() override;

    void _removeAllMessage();
    // Listens on the global bus with this scene as the target (expires with the scene).
    void addMessage(const MsgName& msg, const std::string& funcId, MessageManager::Handler handler);
};

}  // namespace core
