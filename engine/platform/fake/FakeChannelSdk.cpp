/*
 * Plays an SDK whose plug-ins a test sets up in advance. The setters only store what is offered;
 * the has...Plugin() queries stay false until loadAllPlugins() sets loaded_. The overrides defined
 * here pass through record(), so calls_ keeps their order, while the plug-in queries in the header
 * leave no trace.
 */
#include "engine/platform/fake/FakeChannelSdk.h"

#include <algorithm>

#include "engine/base/Guard.h"

namespace engine {

void FakeChannelSdk::setUserPlugin(bool present, std::vector<std::string> functions) {
    user_ = present;
    userFunctions_ = std::move(functions);
}

bool FakeChannelSdk::reportShareResult(ShareResultCode code, const std::string& message) {
    // Calling an empty std::function would throw, so a missing listener is reported as false
    // instead.
    if (!listener_)
        return false;
    guarded([&] { listener_(code, message); });
    return true;
}

std::vector<std::string> FakeChannelSdk::callNames() const {
    std::vector<std::string> names;
    for (const auto& c : calls_)
        names.push_back(c.name);
    return names;
}

int FakeChannelSdk::count(const std::string& name) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.name == name; }));
}

void FakeChannelSdk::init(const std::string& appKey, const std::string& appSecret,
                          const std::string& privateKey, const std::string& loginServer) {
    record("init", {appKey, appSecret, privateKey, loginServer});
}

void FakeChannelSdk::loadAllPlugins() {
    record("loadAllPlugins");
    loaded_ = true;
}

std::string FakeChannelSdk::channelId() const {
    // Even this const query is recorded, which is why calls_ is mutable.
    record("channelId");
    return channelId_;
}

void FakeChannelSdk::startPush() {
    record("startPush");
}

bool FakeChannelSdk::isFunctionSupported(const std::string& name) const {
    record("isFunctionSupported", {name});
    // After setUserPlugin(true, {"exit"}), "exit" is still unsupported before loadAllPlugins() and
    // supported after it.
    return hasUserPlugin() &&
           std::find(userFunctions_.begin(), userFunctions_.end(), name) != userFunctions_.end();
}

void FakeChannelSdk::callFunction(const std::string& name) {
    record("callFunction", {name});
}

void FakeChannelSdk::setShareResultListener(ShareListener listener) {
    record("setShareResultListener");
    // A later listener replaces the earlier one, and an empty one makes reportShareResult() return
    // false again.
    listener_ = std::move(listener);
}

void FakeChannelSdk::record(std::string name, std::vector<std::string> args) const {
    calls_.push_back({std::move(name), std::move(args)});
}

}  // namespace engine
