#pragma once
// BaseNode's twin on a full-screen layer: its bus listeners are dropped when it leaves the
// scene, before a subclass's own exit step. It has no clean-up hook of its own.
//
//   class Overlay : public core::BaseLayer {
//       void onExit() override { BaseLayer::onExit(); /* listeners are gone already */ }
//   };
#include <string>

#include "core/manager/MessageManager.h"
#include "engine/scene/Scene.h"

namespace core {

class BaseLayer : public engine::Layer {
public:
    BaseLayer() = default;

    void onEnter() override;
    void onExit() override;

    void _removeAllMessage();
    // Listens on the global bus with this layer as the target (expires with the layer).
    void addMessage(const MsgName& msg, const std::string& funcId, MessageManager::Handler handler);
};

}  // namespace core
