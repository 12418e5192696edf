#pragma once
// A node tied to the message bus: when it leaves the scene every listener whose target is the
// node is dropped, before a subclass's own exit step runs, so a view that is gone never hears a
// message. The hooks are the engine's node events: a subclass overrides onEnter / onExit and
// calls the base first (the listeners are gone by the time its own code runs), and overrides
// onCleanup for its clean-up step.
//
//   class HouseLayer : public core::BaseNode {
//       void onEnter() override { BaseNode::onEnter(); addMessage(CoreMesgType::httpData, "_onHttp", ...); }
//   };
#include <string>

#include "core/manager/MessageManager.h"
#include "engine/scene/Node.h"

namespace core {

class BaseNode : public engine::Node {
public:
    BaseNode() = default;

    void onEnter() override;
    // Drops the node's listeners; then a subclass's exit step follows.
    void onExit() override;
    // The engine's clean-up; calls onCleanup once the node's own actions and timers are stopped.
    void cleanup() final;
    virtual void onCleanup() {}

    // Removes every bus listener whose target is this node.
    void _removeAllMessage();

    // Listens on the global bus with this node as the target; the record also expires with the
    // node, so it is never called once the node is destroyed, even without an exit.
    void addMessage(const MsgName& msg, const std::string& funcId, MessageManager::Handler handler);
};

}  // namespace core
