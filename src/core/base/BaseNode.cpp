#include "core/base/BaseNode.h"

#include "core/global/Globals.h"
#include "engine/base/Log.h"

namespace core {

void BaseNode::onEnter() {
    engine::Node::onEnter();
}

void BaseNode::onExit() {
    engine::Node::onExit();
    _removeAllMessage();
}

void BaseNode::cleanup() {
    engine::Node::cleanup();
    onCleanup();
}

void BaseNode::_removeAllMessage() {
    if (auto* bus = G().message.get())
        bus->removeMessageByTarget(this);
}

void BaseNode::addMessage(const MsgName& msg, const std::string& funcId, MessageManager::Handler handler) {
    auto* bus = G().message.get();
    if (!bus) {
        engine::logError("BaseNode:addMessage 消息中心未创建: " + msg.text());
        return;
    }
    bus->addMessage(this, msg, funcId, std::move(handler), lifeToken());
}

}  // namespace core
