#pragma once
// What a native static call gives back: whether it ran, its return value (null for a void
// method) and, when it did not run, why.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

struct BridgeResult {
    bool ok = false;
    nlohmann::ordered_json value;
    std::string error;
};

}  // namespace engine
