#pragma once
// Who the host's player is and where the game server listens. The password is handed to the
// game's login record only: never logged, never saved (the core's saved copy leaves it out).
#include <cstdlib>
#include <string>

namespace demohost {

class LocalServer;

struct HostSettings {
    static constexpr const char* kDefaultPassword = "pim-demo-pass";
    static constexpr const char* kPasswordVariable = "DEMOHOST_PASSWORD";

    int serverPort = 8080;
    int userid = 10001;
    std::string loginname = "demo_child";
    std::string password = kDefaultPassword;
    LocalServer* localServer = nullptr;  // the game server in this process, when there is one

    // The password from the environment, or the default.
    static std::string passwordFromEnvironment() {
        const char* value = std::getenv(kPasswordVariable);
        return value && *value ? std::string(value) : std::string(kDefaultPassword);
    }
};

}  // namespace demohost
