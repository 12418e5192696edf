#pragma once
// A channel SDK for tests: records every call in order, offers the plug-ins it is told to
// (once loadAllPlugins() has run, as a real SDK does) and can report a share result.
//
//   FakeChannelSdk sdk;
//   sdk.setChannelId("000016");
//   sdk.setUserPlugin(true, {"exit"});
#include <string>
#include <vector>

#include "engine/platform/ChannelSdk.h"

namespace engine {

class FakeChannelSdk : public ChannelSdk {
public:
    struct Call {
        std::string name;
        std::vector<std::string> args;
    };

    // What the SDK offers.
    void setChannelId(const std::string& id) { channelId_ = id; }
    void setPushPlugin(bool present) { push_ = present; }
    void setUserPlugin(bool present, std::vector<std::string> functions = {});
    void setSharePlugin(bool present) { share_ = present; }

    // Hands a result to the share listener; false when none is set.
    bool reportShareResult(ShareResultCode code, const std::string& message = "");

    [[nodiscard]] const std::vector<Call>& calls() const { return calls_; }
    [[nodiscard]] std::vector<std::string> callNames() const;
    [[nodiscard]] int count(const std::string& name) const;
    [[nodiscard]] bool hasShareListener() const { return static_cast<bool>(listener_); }

    void init(const std::string& appKey, const std::string& appSecret, const std::string& privateKey,
              const std::string& loginServer) override;
    void loadAllPlugins() override;
    [[nodiscard]] std::string channelId() const override;
    [[nodiscard]] bool hasPushPlugin() const override { return loaded_ && push_; }
    void startPush() override;
    [[nodiscard]] bool hasUserPlugin() const override { return loaded_ && user_; }
    [[nodiscard]] bool isFunctionSupported(const std::string& name) const override;
    void callFunction(const std::string& name) override;
    [[nodiscard]] bool hasSharePlugin() const override { return loaded_ && share_; }
    void setShareResultListener(ShareListener listener) override;

private:
    void record(std::string name, std::vector<std::string> args = {}) const;

    std::string channelId_;
    bool push_ = false;
    bool user_ = false;
    bool share_ = false;
    bool loaded_ = false;
    std::vector<std::string> userFunctions_;
    ShareListener listener_;
    mutable std::vector<Call> calls_;
};

}  // namespace engine
