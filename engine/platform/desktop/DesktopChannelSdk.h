#pragma once
// The channel SDK where there is none (every desktop build): each call is logged, nothing
// happens, no plug-in is offered and the channel id is "".
#include "engine/platform/ChannelSdk.h"

namespace engine {

class DesktopChannelSdk : public ChannelSdk {
public:
    void init(const std::string& appKey, const std::string& appSecret, const std::string& privateKey,
              const std::string& loginServer) override;
    void loadAllPlugins() override;
    [[nodiscard]] std::string channelId() const override;
    [[nodiscard]] bool hasPushPlugin() const override { return false; }
    void startPush() override;
    [[nodiscard]] bool hasUserPlugin() const override { return false; }
    [[nodiscard]] bool isFunctionSupported(const std::string& name) const override { return false; }
    void callFunction(const std::string& name) override;
    [[nodiscard]] bool hasSharePlugin() const override { return false; }
    void setShareResultListener(ShareListener listener) override;
};

}  // namespace engine
