/*
 * Supplies the default bridge and the text form of a single argument.
 */
#include "engine/platform/AndroidBridge.h"

#include "engine/platform/desktop/DesktopAndroidBridge.h"

namespace engine {

std::unique_ptr<AndroidBridge> AndroidBridge::createDefault() {
    return std::make_unique<DesktopAndroidBridge>();
}

std::string describeBridgeArg(const BridgeArg& arg) {
    struct Describe {
        // The quotes keep the text "12" apart from the number 12 in a log line.
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(const BridgeCallback&) const { return "<callback>"; }
    };
    // Describe must accept every alternative of BridgeArg, or this does not compile.
    return std::visit(Describe{}, arg);
}

}  // namespace engine
