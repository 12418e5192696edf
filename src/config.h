#pragma once
// The configuration module: the framework switches, the screen, the mode switches and the build
// settings (the channel SDK's four values, the save key, the server addresses). The secrets are
// handed to their users and never printed.
#include <string>

namespace core {
struct Globals;
}

namespace config {

// Sets the configuration globals of a fresh context.
void apply(core::Globals& g);

// Build settings (compile definitions of the same name override them).
[[nodiscard]] std::string channelSdkAppKey();
[[nodiscard]] std::string channelSdkSecret();
[[nodiscard]] std::string channelSdkPrivateKey();
[[nodiscard]] std::string channelSdkLoginServer();
[[nodiscard]] std::string xxteaKey();
[[nodiscard]] std::string httpServerPath();
[[nodiscard]] std::string socketServerPath();

}  // namespace config
