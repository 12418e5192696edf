#include "engine/filesystem/ArchiveSource.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <unordered_map>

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

// A link made on a unix system keeps its target's name as its data; such an entry is no file.
bool isLink(zip_t* zip, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0)
        return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Reads grow as the data arrives, so a size the entry merely claims is never allocated up front.
constexpr std::size_t kReadStep = 64 * 1024;
constexpr zip_uint64_t kTrustedSize = 4 * 1024 * 1024;  // reserved up front when claimed

class ZipArchiveSource final : public ArchiveSource {
public:
    ZipArchiveSource(std::string path, zip_t* zip) : path_(std::move(path)), zip_(zip) {
        zip_int64_t count = zip_get_num_entries(zip_, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            const auto index = static_cast<zip_uint64_t>(i);
            const char* name = zip_get_name(zip_, index, ZIP_FL_ENC_GUESS);
            if (name == nullptr)
                continue;
            std::string n = name;
            if (n.empty() || n.back() == '/')
                continue;
            if (isLink(zip_, index)) {
                logError("archive entry is a link, not read: " + path_ + "#" + n);
                continue;
            }
            // The first of two entries with one name wins, as it did when entries were found by name.
            files_.emplace(normalise(n), index);
        }
    }
    ~ZipArchiveSource() override { zip_discard(zip_); }

    [[nodiscard]] const std::string& path() const override { return path_; }
    [[nodiscard]] bool contains(const std::string& entry) const override {
        return files_.count(normalise(entry)) > 0;
    }

    [[nodiscard]] std::optional<std::vector<std::uint8_t>> read(const std::string& entry) const override {
        const std::string name = normalise(entry);
        const auto found = files_.find(name);
        if (found == files_.end())
            return std::nullopt;
        const zip_uint64_t index = found->second;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip_, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
            logError("archive entry unreadable: " + path_ + "#" + name);
            return std::nullopt;
        }
        zip_file_t* f = zip_fopen_index(zip_, index, 0);
        if (f == nullptr) {
            logError("archive entry unreadable: " + path_ + "#" + name + ": " + zip_strerror(zip_));
            return std::nullopt;
        }
        std::vector<std::uint8_t> data;
        std::string damage = readAll(f, st.size, data);
        zip_fclose(f);
        if (!damage.empty()) {
            logError("archive entry damaged: " + path_ + "#" + name + ": " + damage);
            return std::nullopt;
        }
        return data;
    }

private:
    // Reads to the entry's real end (where libzip checks the CRC); what is wrong, or "".
    static std::string readAll(zip_file_t* f, zip_uint64_t claimed, std::vector<std::uint8_t>& data) {
        data.reserve(static_cast<std::size_t>(std::min<zip_uint64_t>(claimed, kTrustedSize)) + kReadStep);
        for (;;) {
            const std::size_t have = data.size();
            data.resize(have + kReadStep);
            const zip_int64_t got = zip_fread(f, data.data() + have, kReadStep);
            data.resize(have + static_cast<std::size_t>(got > 0 ? got : 0));
            if (got < 0)
                return zip_file_strerror(f);
            if (data.size() > claimed)
                return "longer than its stated size";
            if (got == 0)
                break;
        }
        if (data.size() != claimed)
            return "shorter than its stated size";
        if (data.capacity() - data.size() > kReadStep)
            data.shrink_to_fit();
        return {};
    }

    std::string path_;
    zip_t* zip_;
    std::unordered_map<std::string, zip_uint64_t> files_;
};

}  // namespace

std::unique_ptr<ArchiveSource> ArchiveSource::open(const std::string& zipPath) {
    int error = 0;
    // No strict consistency check: archives written to a pipe or by bsdtar fail it though they are
    // sound; every entry's CRC is still checked as it is read.
    zip_t* zip = zip_open(zipPath.c_str(), ZIP_RDONLY, &error);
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
