/*
 * Turns a record into a one-field object holding base64 of enciphered JSON text, and back. make
 * binds the key into the callbacks that a store calls; save checks the nesting, then encodes,
 * enciphers and wraps, while load undoes those steps in the opposite order and gives up at the
 * first that fails. Both directions must change together, or files already written stop loading.
 */
#include "core/data/UserDataCoder.h"

#include "engine/base/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/Xxtea.h"

namespace core {

engine::SavedStateCoder UserDataCoder::make(const std::string& key) {
    // Each lambda holds its own copy of the key, so the coder does not depend on the caller's
    // string.
    return {[key](const engine::Json& v) { return save(v, key); },
            [key](const engine::Json& v) { return load(v, key); }, &UserDataCoder::onError};
}

namespace {

// Whether the value opens more than `limit` arrays and objects at once, counted as the JSON
// reader counts them; stops looking once the limit is passed.
bool deeperThan(const engine::Json& v, std::size_t limit) {
    // Scalars open no level and pass even at limit 0. With limit 1, [5] passes, but in [[5]] the
    // inner array meets limit 0 and counts as too deep.
    if (!v.is_structured())
        return false;
    if (limit == 0)
        return true;
    for (const auto& child : v)
        if (deeperThan(child, limit - 1))
            return true;
    return false;
}

}  // namespace

bool UserDataCoder::readsBack(const engine::Json& values, std::size_t levelsAbove) {
    // The comparison must come first: the subtraction is unsigned, so a levelsAbove beyond the
    // maximum would wrap round to a huge limit.
    return levelsAbove <= engine::kMaxJsonDepth && !deeperThan(values, engine::kMaxJsonDepth - levelsAbove);
}

std::optional<engine::Json> UserDataCoder::save(const engine::Json& values, const std::string& key) {
    if (!readsBack(values)) {
        engine::logError("the record is nested deeper than " + std::to_string(engine::kMaxJsonDepth) +
                         " levels and could not be read back; not saved");
        return std::nullopt;
    }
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
    // Text that parses as an array or a number is refused too, so a caller gets an object or
    // nothing.
    if (!record || !record->is_object())
        return std::nullopt;
    return record;
}

void UserDataCoder::onError(const std::string& errorCode) {
    engine::logError("error " + errorCode + " ");
}

}  // namespace core
