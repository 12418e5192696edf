#pragma once
// What passes between the core and a host application that runs this app as one of its games:
// the host's values read at start-up, its login record, and its background and foreground
// callbacks. Only host mode (IS_QUILLORY_PLAT) uses them.
//
//   HostInterface::registerLifecycleCallbacks();  // core start-up, host mode
//   if (auto v = HostInterface::hotUpdateVersion()) ...
#include <optional>
#include <string>

namespace core {

class HostInterface {
public:
    // The cache folder the host chose (ends in '/'), if any.
    [[nodiscard]] static std::optional<std::string> cachePath();
    [[nodiscard]] static std::optional<double> hotUpdateVersion();
    [[nodiscard]] static bool hasTongjiSdk();

    // Puts the host's login record under `coreUserData` of `userData`, when the host has one.
    static void applyLoginRecord();

    // The host's background and foreground callbacks send onEnterBackground / onEnterForeground.
    static void registerLifecycleCallbacks();

    // Called when the player goes back to the host; false when the host set nothing.
    static bool enterPlatToDo();
};

}  // namespace core
