#include "core/base/BaseLayer.h"

#include "core/global/Globals.h"
#include "engine/base/Log.h"

namespace core {

void BaseLayer::onEnter() {
    engine::Layer::onEnter();
}

void BaseLayer::onExit() {
    engine::Layer::onExit();
    _removeAllMessage();
}

void BaseLayer::_removeAllMessage() {
    if (auto* bus = G().message.get())
        bus->removeMessageByTarget(this);
}

void BaseLayer::addMessage(const MsgName& msg, const std::string& funcId, MessageManager::Handler handler) {
    auto* bus = G().message.get();
    if (!bus) {
        engine::logError("BaseLayer:addMessage 消息中心未创建: " + msg.text());
        return;
    }
    bus->addMessage(this, msg, funcId, std::move(handler), lifeToken());
}

}  // namespace core
