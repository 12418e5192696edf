#include "core/data/UserData.h"

#include <filesystem>
#include <utility>

#include "core/data/UserDataCoder.h"
#include "core/global/CoreGlobal.h"
#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "engine/base/Log.h"
#include "engine/store/SavedStateStore.h"

namespace core {
namespace {

const std::pair<const char*, engine::Json> kSysDataDefaults[] = {
    {"yinxiao", true}, {"yinyue", true},    {"xiaoxi", true},
    {"tixinIndex", 1}, {"yinxiaoNum", 100}, {"yinyueNum", 50},
};

// What reaches the file: the record without the host's password.
engine::Json savedCopy(const engine::Json& record) {
    engine::Json copy = record;
    if (copy.is_object() && copy.contains("coreUserData") && copy["coreUserData"].is_object())
        copy["coreUserData"].erase("password");
    return copy;
}

void copyFields(engine::Json& into, const engine::Json& proto, const std::string& pid) {
    for (const auto& [key, value] : proto.items()) {
        if (key == "function_id" || key == "result")
            continue;
        engine::log(pid.empty() ? "<<<转换>>>key:[" + key + "]"
                                : "<<<转换PID:[" + pid + "]>>>key:[" + key + "]");
        into[key] = value;
    }
}

}  // namespace

void openGameState() {
    G().gameState =
        makeService<engine::SavedStateStore>(UserDataCoder::make(G().xxteaKey), "data.dat", G().xxteaKey);
}

void fillSysDataDefaults(engine::Json& userData) {
    if (!userData.contains("sysData") || !userData["sysData"].is_object())
        userData["sysData"] = engine::Json::object();
    auto& sys = userData["sysData"];
    for (const auto& [field, value] : kSysDataDefaults)
        if (!sys.contains(field) || sys[field].is_null())
            sys[field] = value;
}

void initUserData() {
    std::optional<engine::Json> loaded;
    if (G().gameState) {
        std::error_code ec;
        if (std::filesystem::exists(G().gameState->fullPath(), ec))
            loaded = G().gameState->load();
    }
    G().userData = (loaded && loaded->is_object()) ? std::move(*loaded) : engine::Json::object();
    fillSysDataDefaults(G().userData);
}

bool saveUserData(const std::optional<std::string>& type) {
    if (!G().gameState) {
        engine::logError("saveUserData: the saved-state store is not open");
        return false;
    }
    const bool written = G().gameState->save(savedCopy(G().userData));
    if (type && G().message)
        G().message->sendMessage(MessageManager::msg(CoreMesgType::clientSaveData, {{"type", *type}}));
    return written;
}

void protocol2data(engine::Json& data, const engine::Json& proto) {
    if (!data.is_object() || !proto.is_object()) {
        engine::logError("protocol2data: the target and the reply must be records");
        return;
    }
    copyFields(data, proto, "");
    saveUserData();
}

void protocol2dataByPID(engine::Json& data, const engine::Json& proto, const engine::Json& protocolId) {
    if (protocolId.is_null() || !(protocolId.is_string() || protocolId.is_number())) {
        engine::logError("协议ID,不能为空");
        return;
    }
    if (!data.is_object() || !proto.is_object()) {
        engine::logError("protocol2dataByPID: the target and the reply must be records");
        return;
    }
    const std::string pid =
        protocolId.is_string() ? protocolId.get<std::string>() : engine::encodeJson(protocolId);
    if (!data.contains(pid) || !data[pid].is_object())
        data[pid] = engine::Json::object();
    copyFields(data[pid], proto, pid);
    saveUserData();
}

}  // namespace core
