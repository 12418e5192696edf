/*
 * Saves a JSON record to one file and reads it back, checking it on the way. Saving runs the
 * coder, wraps its text in an envelope with a digest, writes that to a temporary file and renames
 * it over the real one. Loading goes the other way: envelope fields, version, digest, then the
 * coder, stopping at the first step that fails. Failures of these steps go through fail(), which
 * logs them and passes a code to the coder's onError.
 */
#include "engine/store/SavedStateStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/data/Md5.h"
#include "engine/filesystem/FileUtils.h"

namespace engine {
namespace {

constexpr const char* kFormat = "pimberly-saved-state";
constexpr int kVersion = 1;

// The record is kept as text, so the digest covers exactly the bytes on disk.
std::string digestOf(const std::string& key, const std::string& recordText) {
    // Saving and loading must both build the digest here; changing the key or this layout makes
    // existing files fail with kBadDigest.
    return md5Hex(key + "\n" + recordText);
}

// A single write may take only part of the bytes or be interrupted by a signal, so it loops until
// everything is written.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A rename changes the folder's entry, not the file's contents, so the folder needs its own fsync
// to make the new name last through a power loss.
bool syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The field, when the envelope is a record that has it.
const Json* fieldOf(const Json& envelope, const char* key) {
    if (!envelope.is_object())
        return nullptr;
    auto it = envelope.find(key);
    return it == envelope.end() ? nullptr : &*it;
}

// A version above ours; compared without narrowing, since the file may hold any whole number.
bool newerThanOurs(const Json& version) {
    // Read as unsigned first: a value such as 2^63 does not fit a signed 64-bit integer and could
    // come out negative, passing for an old version.
    if (version.is_number_unsigned())
        return version.get<std::uint64_t>() > static_cast<std::uint64_t>(kVersion);
    return version.get<std::int64_t>() > kVersion;
}

}  // namespace

SavedStateStore::SavedStateStore(SavedStateCoder coder, std::string fileName, std::string key)
    : coder_(std::move(coder)), fileName_(std::move(fileName)), key_(std::move(key)) {}

std::string SavedStateStore::fullPath() const {
    return FileUtils::instance().writablePath() + fileName_;
}

void SavedStateStore::fail(const char* code, const std::string& why) const {
    logError("saved state " + fullPath() + ": " + why + " (" + code + ")");
    if (coder_.onError)
        guarded([&] { coder_.onError(code); });
}

void SavedStateStore::removeStaleTemp() const {
    // The error_code overloads report file system errors without throwing; a temporary file that
    // cannot be removed does not stop the load.
    std::error_code ec;
    std::string tmp = tempPath();
    if (std::filesystem::exists(tmp, ec)) {
        logInfo("saved state: dropping unfinished write " + tmp);
        std::filesystem::remove(tmp, ec);
    }
}

std::optional<Json> SavedStateStore::load() {
    // This also deletes a temporary file still waiting for commitTemp, so load must not run
    // between the two halves of a save.
    removeStaleTemp();
    auto bytes = FileUtils::instance().getDataFromFile(fullPath());
    if (!bytes) {
        fail(kFileMissing, "no file");
        return std::nullopt;
    }
    if (bytes->empty()) {
        fail(kFileEmpty, "empty file");
        return std::nullopt;
    }
    auto envelope = decodeJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    // Each field is looked at for its kind before it is read: a damaged file must never throw.
    const Json* format = envelope ? fieldOf(*envelope, "format") : nullptr;
    const Json* version = envelope ? fieldOf(*envelope, "version") : nullptr;
    const Json* record = envelope ? fieldOf(*envelope, "record") : nullptr;
    const Json* digest = envelope ? fieldOf(*envelope, "digest") : nullptr;
    // The order matters: each pointer is checked for null and each value for its type before
    // get_ref reads it.
    if (!format || !format->is_string() || format->get_ref<const std::string&>() != kFormat || !version ||
        !version->is_number_integer() || !record || !record->is_string() || !digest || !digest->is_string()) {
        fail(kBadEnvelope, "not a saved-state file (damaged or cut short)");
        return std::nullopt;
    }
    if (newerThanOurs(*version)) {
        fail(kBadEnvelope, "written by a newer version " + encodeJson(*version));
        return std::nullopt;
    }
    const std::string& recordText = record->get_ref<const std::string&>();
    // Checked on the raw text before it is parsed, so the coder only sees a record whose digest
    // matched.
    if (digest->get_ref<const std::string&>() != digestOf(key_, recordText)) {
        fail(kBadDigest, "digest does not match (damaged, or saved under another key)");
        return std::nullopt;
    }
    auto coded = decodeJson(recordText);
    if (!coded) {
        fail(kBadEnvelope, "record is not JSON");
        return std::nullopt;
    }
    // Stays empty when there is no decoder or it gives nothing; both end as kDecodeFailed.
    std::optional<Json> values;
    if (coder_.decode)
        guarded([&] { values = coder_.decode(*coded); });
    if (!values) {
        fail(kDecodeFailed, "the coder could not read the record");
        return std::nullopt;
    }
    return values;
}

bool SavedStateStore::save(const Json& values) {
    // The commit is skipped when the write fails, so the existing file is not touched.
    return writeTemp(values) && commitTemp();
}

bool SavedStateStore::writeTemp(const Json& values) {
    std::optional<Json> record;
    if (coder_.encode)
        guarded([&] { record = coder_.encode(values); });
    if (!record) {
        fail(kEncodeFailed, "the coder gave nothing to save");
        return false;
    }
    const std::string recordText = encodeJson(*record);
    // The record goes in as a string, not as nested JSON: load gets back the same text the digest
    // was made from, whatever the outer encoding does with spacing or key order.
    Json envelope = {{"format", kFormat},
                     {"version", kVersion},
                     {"digest", digestOf(key_, recordText)},
                     {"record", recordText}};
    const std::string text = encodeJson(envelope);

    const std::string tmp = tempPath();
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        fail(kWriteFailed, std::string("cannot create ") + tmp + ": " + std::strerror(errno));
        return false;
    }
    // The data must be flushed before the rename; otherwise a crash could leave the final name
    // pointing at incomplete contents.
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    // Kept now because close and remove may overwrite the errno of a failed write or fsync.
    int savedErrno = errno;
    // close stands first so that it runs even when the write has failed, and the descriptor is not
    // leaked.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        std::remove(tmp.c_str());
        fail(kWriteFailed, std::string("cannot write ") + tmp + ": " + std::strerror(savedErrno));
    }
    return ok;
}

bool SavedStateStore::commitTemp() {
    const std::string path = fullPath();
    // Rename replaces the target in one step, so a reader finds either the old file or the new
    // one. It needs a finished writeTemp before it; without a temporary file it fails with
    // kWriteFailed.
    if (std::rename(tempPath().c_str(), path.c_str()) != 0) {
        fail(kWriteFailed, std::string("cannot replace the file: ") + std::strerror(errno));
        return false;
    }
    // Only logged, and the result stays true: the new file is already in place under its final
    // name.
    if (!syncFolder(std::filesystem::path(path).parent_path().string()))
        logError("saved state: folder sync failed for " + path);
    return true;
}

}  // namespace engine
