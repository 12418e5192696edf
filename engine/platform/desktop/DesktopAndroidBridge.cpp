/*
 * Answers a native call without running anything, by way of a log line and a failed result.
 */
#include "engine/platform/desktop/DesktopAndroidBridge.h"

#include "engine/base/Log.h"

namespace engine {

BridgeResult DesktopAndroidBridge::invoke(const std::string& classPath, const std::string& methodName,
                                          const std::vector<BridgeArg>& args, const std::string& signature) {
    // Only the number of arguments is logged, so their values stay out of the log.
    logInfo("native call " + classPath + "." + methodName + " with " + std::to_string(args.size()) +
            " argument(s): not on this platform");
    return BridgeResult{false, nullptr, "not on this platform"};
}

}  // namespace engine
