#pragma once
// One argument of a native static call: a text, a whole number, a flag or a callback that the
// native side calls back with a text (a callback without arguments ignores it).
#include <functional>
#include <string>
#include <variant>

namespace engine {

using BridgeCallback = std::function<void(const std::string& value)>;
using BridgeArg = std::variant<std::string, int, bool, BridgeCallback>;

// "text", 12, true, <callback>: for log lines and test messages.
[[nodiscard]] std::string describeBridgeArg(const BridgeArg& arg);

}  // namespace engine
