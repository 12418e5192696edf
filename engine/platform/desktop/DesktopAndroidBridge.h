#pragma once
// The native bridge off Android: every call is logged and fails with "not on this platform".
#include "engine/platform/AndroidBridge.h"

namespace engine {

class DesktopAndroidBridge : public AndroidBridge {
private:
    BridgeResult invoke(const std::string& classPath, const std::string& methodName,
                        const std::vector<BridgeArg>& args, const std::string& signature) override;
};

}  // namespace engine
