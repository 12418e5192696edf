#pragma once
// The saved-state file: a coder turns the record into its own record (for the game, one field
// `data` with the enciphered text) and back; the store keeps that inside an envelope of its own,
// with a format tag, a version and a digest under the store's key, and writes it crash-safe
// (temporary file, fsync, rename, fsync of the folder). The file lives in the writable folder.
//
//   engine::SavedStateStore store({encode, decode, onError}, "data.dat", "tukamoro7350");
//   if (auto record = store.load()) use(*record);
//   store.save(record);
#include <functional>
#include <optional>
#include <string>

#include "engine/data/Json.h"

namespace engine {

struct SavedStateCoder {
    // Record to save → the coder's record; nothing when it cannot be encoded.
    std::function<std::optional<Json>(const Json& values)> encode;
    // The coder's record read back → the record; nothing when it cannot be read.
    std::function<std::optional<Json>(const Json& values)> decode;
    // Told the store's error code (below) whenever a load or a save fails; may be empty.
    std::function<void(const std::string& errorCode)> onError;
};

class SavedStateStore {
public:
    static constexpr const char* kFileMissing = "file_missing";
    static constexpr const char* kFileEmpty = "file_empty";
    static constexpr const char* kBadEnvelope = "bad_envelope";  // not ours, truncated or garbage
    static constexpr const char* kBadDigest = "bad_digest";      // damaged, or written under another key
    static constexpr const char* kDecodeFailed = "decode_failed";
    static constexpr const char* kEncodeFailed = "encode_failed";
    static constexpr const char* kWriteFailed = "write_failed";

    SavedStateStore(SavedStateCoder coder, std::string fileName, std::string key);

    // The file's full path in the writable folder.
    [[nodiscard]] std::string fullPath() const;
    [[nodiscard]] std::string tempPath() const { return fullPath() + ".tmp"; }

    // What the coder makes of the file; nothing (with a log line and the error code) when there is
    // no readable file. An unfinished write left by a crash is removed first; the old file stands.
    [[nodiscard]] std::optional<Json> load();

    // Writes the record through the coder; true once it is safely on disk.
    bool save(const Json& values);

    // The two halves of save(): a crash between them leaves the old file whole.
    bool writeTemp(const Json& values);
    bool commitTemp();

private:
    void fail(const char* code, const std::string& why) const;
    void removeStaleTemp() const;

    SavedStateCoder coder_;
    std::string fileName_;
    std::string key_;
};

}  // namespace engine
