#pragma once
// The phone's channel SDK aggregator: set up with the app's key, secret, private key and
// login-server URL, then told to load its plug-ins (user, push, share). Plug-ins answer only
// after loadAllPlugins(). On the desktop there is none: the default instance logs each call
// and offers no plug-in.
//
//   auto& sdk = engine::ChannelSdk::instance();
//   sdk.init(key, secret, privateKey, loginServer);
//   sdk.loadAllPlugins();
//   if (sdk.hasPushPlugin()) sdk.startPush();
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Module.h"
#include "engine/platform/ShareResultCode.h"

namespace engine {

class ChannelSdk : public Module<ChannelSdk> {
public:
    using ShareListener = std::function<void(ShareResultCode code, const std::string& message)>;

    virtual ~ChannelSdk() = default;
    static std::unique_ptr<ChannelSdk> createDefault();

    virtual void init(const std::string& appKey, const std::string& appSecret, const std::string& privateKey,
                      const std::string& loginServer) = 0;
    virtual void loadAllPlugins() = 0;
    // The channel the app was published on, e.g. "000016"; "" when there is no SDK.
    [[nodiscard]] virtual std::string channelId() const = 0;

    [[nodiscard]] virtual bool hasPushPlugin() const = 0;
    virtual void startPush() = 0;

    [[nodiscard]] virtual bool hasUserPlugin() const = 0;
    [[nodiscard]] virtual bool isFunctionSupported(const std::string& name) const = 0;
    virtual void callFunction(const std::string& name) = 0;

    [[nodiscard]] virtual bool hasSharePlugin() const = 0;
    // The listener runs guarded on the engine thread.
    virtual void setShareResultListener(ShareListener listener) = 0;
};

}  // namespace engine
