#include "core/platform/HostInterface.h"

#include "core/global/CoreGlobal.h"
#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "engine/platform/HostApplication.h"

namespace core {
namespace {

void sendIfBus(const char* name) {
    if (G().message)
        G().message->sendMessage(MessageManager::msg(name));
}

}  // namespace

std::optional<std::string> HostInterface::cachePath() {
    return engine::HostApplication::instance().globals().deviceCachePath;
}

std::optional<double> HostInterface::hotUpdateVersion() {
    return engine::HostApplication::instance().globals().hotUpdateVersion;
}

bool HostInterface::hasTongjiSdk() {
    return engine::HostApplication::instance().globals().hasTongjiSdk;
}

void HostInterface::applyLoginRecord() {
    const auto& login = engine::HostApplication::instance().globals().loginRecord;
    if (login && login->is_object())
        G().userData["coreUserData"] = *login;
}

void HostInterface::registerLifecycleCallbacks() {
    auto& host = engine::HostApplication::instance();
    host.addBackCallBack([] { sendIfBus(CoreMesgType::onEnterBackground); });
    host.addForeCallBack([] { sendIfBus(CoreMesgType::onEnterForeground); });
}

bool HostInterface::enterPlatToDo() {
    return engine::HostApplication::instance().enterPlatToDo();
}

}  // namespace core
