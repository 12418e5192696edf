#pragma once
// The coder of the saved file: the record as JSON text, enciphered with XXTEA under the save key,
// in the field `data` of the record the store keeps (as base64, since the store's envelope is
// text). Loading reverses it; anything that does not come back as a JSON record is nothing. A
// record nested too deep to be read back is not saved: the old file stays.
//
//   engine::SavedStateStore store(UserDataCoder::make(key), "data.dat", key);
#include <cstddef>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "engine/store/SavedStateStore.h"

namespace core {

class UserDataCoder {
public:
    [[nodiscard]] static engine::SavedStateCoder make(const std::string& key);

    [[nodiscard]] static std::optional<engine::Json> save(const engine::Json& values, const std::string& key);
    [[nodiscard]] static std::optional<engine::Json> load(const engine::Json& values, const std::string& key);
    // True when `values`, nested `levelsAbove` deeper inside a record, still reads back: the JSON
    // reader takes nothing nested deeper than engine::kMaxJsonDepth, and a record that reached the
    // file beyond it would be lost at the next start.
    [[nodiscard]] static bool readsBack(const engine::Json& values, std::size_t levelsAbove = 0);
    // The store's error code, at error level.
    static void onError(const std::string& errorCode);
};

}  // namespace core
