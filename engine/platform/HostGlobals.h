#pragma once
// The values a host application hands over before the core starts. Each is absent until the
// host sets it; a standalone run sets none.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

struct HostGlobals {
    std::optional<double> hotUpdateVersion;             // HOT_UPDATE_VERSION: the host's script version
    bool hasTongjiSdk = false;                          // HAS_TONGJI_SDK: native statistics calls on
    std::optional<std::string> deviceCachePath;         // device_cachepath: a folder ending in '/'
    std::optional<nlohmann::ordered_json> loginRecord;  // the host's login: userid, loginname, password
};

}  // namespace engine
