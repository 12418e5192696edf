#include "core/base/BaseScene.h"

#include "core/ExitAlert.h"
#include "core/global/Globals.h"
#include "engine/base/Log.h"

namespace core {

BaseScene::BaseScene() {
    setName(kName);
    addExitFun(this);
}

void BaseScene::onExit() {
    engine::Scene::onExit();
    removeExitFun(this);
    _removeAllMessage();
}

void BaseScene::_removeAllMessage() {
    if (auto* bus = G().message.get())
        bus->removeMessageByTarget(this);
}

void BaseScene::addMessage(const MsgName& msg, const std::string& funcId, MessageManager::Handler handler) {
    auto* bus = G().message.get();
    if (!bus) {
        engine::logError("BaseScene:addMessage 消息中心未创建: " + msg.text());
        return;
    }
    bus->addMessage(this, msg, funcId, std::move(handler), lifeToken());
}

}  // namespace core
