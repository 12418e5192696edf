#include "core/data/UserDataCoder.h"

#include "engine/base/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/Xxtea.h"

namespace core {

engine::SavedStateCoder UserDataCoder::make(const std::string& key) {
    return {[key](const engine::Json& v) { return save(v, key); },
            [key](const engine::Json& v) { return load(v, key); }, &UserDataCoder::onError};
}

std::optional<engine::Json> UserDataCoder::save(const engine::Json& values, const std::string& key) {
    const std::string text = engine::encodeJson(values);
    return engine::Json{{"data", engine::encodeBase64(engine::xxteaEncrypt(text, key))}};
}

std::optional<engine::Json> UserDataCoder::load(const engine::Json& values, const std::string& key) {
    if (!values.is_object() || !values.contains("data") || !values["data"].is_string())
        return std::nullopt;
    auto cipher = engine::decodeBase64(values["data"].get<std::string>());
    if (!cipher)
        return std::nullopt;
    auto text = engine::xxteaDecrypt(*cipher, key);
    if (!text)
        return std::nullopt;
    auto record = engine::decodeJson(*text);
    if (!record || !record->is_object())
        return std::nullopt;
    return record;
}

void UserDataCoder::onError(const std::string& errorCode) {
    engine::logError("error " + errorCode + " ");
}

}  // namespace core
