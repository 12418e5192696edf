/*
 * Stands in for the channel SDK: each action goes through absent(), which writes one log line and
 * changes no state.
 */
#include "engine/platform/desktop/DesktopChannelSdk.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
void absent(const std::string& what) {
    logInfo("channel SDK: " + what + " (no channel SDK on this platform)");
}
}  // namespace

// The key, secret and private key are never logged.
void DesktopChannelSdk::init(const std::string&, const std::string&, const std::string&,
                             const std::string& loginServer) {
    absent("init, login server " + loginServer);
}

void DesktopChannelSdk::loadAllPlugins() {
    absent("loadAllPlugins");
}

std::string DesktopChannelSdk::channelId() const {
    // Unlike the actions, this query leaves no log line.
    return "";
}

void DesktopChannelSdk::startPush() {
    absent("startPush");
}

void DesktopChannelSdk::callFunction(const std::string& name) {
    absent("callFunction " + name);
}

// The listener is dropped, not kept, so no share result can reach it from here.
void DesktopChannelSdk::setShareResultListener(ShareListener) {
    absent("setShareResultListener");
}

}  // namespace engine
