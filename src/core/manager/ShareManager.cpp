/*
 * Registers a listener with the channel SDK that sends a float tip through the bus for each share
 * result.
 */
#include "core/manager/ShareManager.h"

#include "core/global/CoreGlobal.h"
#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "engine/base/Log.h"
#include "engine/platform/ChannelSdk.h"

namespace core {

ShareManager& ShareManager::init() {
    if (!G().IS_CHANNEL_SDK)
        return *this;
    auto& sdk = engine::ChannelSdk::instance();
    if (!sdk.hasSharePlugin())
        return *this;
    sdk.setShareResultListener([](engine::ShareResultCode code, const std::string&) {
        engine::log("on user shared result listener.");
        const char* info = code == engine::ShareResultCode::Success ? "分享成功" : "分享失败";
        // The bus is looked up when a result arrives, not at init; without one the tip is dropped.
        if (auto& bus = G().message)
            bus->sendMessage(MessageManager::msg(CoreMesgType::showFloatMsg, {{"info", info}}));
    });
    listening_ = true;
    return *this;
}

}  // namespace core
