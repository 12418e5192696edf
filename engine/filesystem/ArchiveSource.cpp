#include "engine/filesystem/ArchiveSource.h"

#include <zip.h>

#include <unordered_set>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Entry names are relative; "./a" and "a" name the same entry.
std::string normalise(const std::string& name) {
    std::string n = name;
    while (n.rfind("./", 0) == 0)
        n.erase(0, 2);
    return n;
}

class ZipArchiveSource final : public ArchiveSource {
public:
    ZipArchiveSource(std::string path, zip_t* zip) : path_(std::move(path)), zip_(zip) {
        zip_int64_t count = zip_get_num_entries(zip_, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            const char* name = zip_get_name(zip_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
            if (name == nullptr)
                continue;
            std::string n = name;
            if (!n.empty() && n.back() != '/')
                files_.insert(normalise(n));
        }
    }
    ~ZipArchiveSource() override { zip_discard(zip_); }

    [[nodiscard]] const std::string& path() const override { return path_; }
    [[nodiscard]] bool contains(const std::string& entry) const override {
        return files_.count(normalise(entry)) > 0;
    }

    [[nodiscard]] std::optional<std::vector<std::uint8_t>> read(const std::string& entry) const override {
        std::string name = normalise(entry);
        if (!files_.count(name))
            return std::nullopt;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(zip_, name.c_str(), ZIP_FL_ENC_GUESS, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
            logError("archive entry unreadable: " + path_ + "#" + name);
            return std::nullopt;
        }
        zip_file_t* f = zip_fopen(zip_, name.c_str(), ZIP_FL_ENC_GUESS);
        if (f == nullptr) {
            logError("archive entry unreadable: " + path_ + "#" + name + ": " + zip_strerror(zip_));
            return std::nullopt;
        }
        std::vector<std::uint8_t> data(static_cast<std::size_t>(st.size));
        zip_int64_t got = data.empty() ? 0 : zip_fread(f, data.data(), data.size());
        // libzip checks the CRC when a read meets the end of the entry, so read once past it.
        char extra;
        bool ok = got == static_cast<zip_int64_t>(data.size()) && zip_fread(f, &extra, 1) == 0;
        if (!ok)
            logError("archive entry damaged: " + path_ + "#" + name + ": " + zip_file_strerror(f));
        zip_fclose(f);
        if (!ok)
            return std::nullopt;
        return data;
    }

private:
    std::string path_;
    zip_t* zip_;
    std::unordered_set<std::string> files_;
};

}  // namespace

std::unique_ptr<ArchiveSource> ArchiveSource::open(const std::string& zipPath) {
    int error = 0;
    zip_t* zip = zip_open(zipPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (zip == nullptr) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        logError("archive not readable: " + zipPath + ": " + zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return nullptr;
    }
    return std::make_unique<ZipArchiveSource>(zipPath, zip);
}

}  // namespace engine
