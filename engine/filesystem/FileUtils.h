#pragma once
// Files by resource name through ordered search paths, plus the writable folder and plain file
// operations. Relative search paths resolve against the default root (the folder holding res/).
//
//   auto& f = engine::FileUtils::instance();
//   f.addSearchPath("res/");
//   auto text = f.getStringFromFile("config.json");
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Module.h"

namespace engine {

class ArchiveSource;

struct DirEntry {
    std::string name;
    bool isDirectory = false;
};

class FileUtils : public Module<FileUtils> {
public:
    FileUtils();
    virtual ~FileUtils();
    static std::unique_ptr<FileUtils> createDefault() { return std::make_unique<FileUtils>(); }

    // Search paths, looked through in order. A path keeps a trailing '/'.
    void setDefaultRoot(const std::string& dir);
    [[nodiscard]] const std::string& defaultRoot() const { return defaultRoot_; }
    void addSearchPath(const std::string& path, bool front = false);
    void removeSearchPath(const std::string& path);
    void setSearchPaths(const std::vector<std::string>& paths);
    [[nodiscard]] const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // Archives mounted as resource sources; looked through after the folders.
    bool mountArchive(const std::string& zipPath);
    void unmountArchive(const std::string& zipPath);

    // Full path of a resource name, or "" when no search path holds it. An absolute name that
    // exists is its own full path. A name found only in an archive gives "zip:<archive>#<entry>".
    [[nodiscard]] std::string fullPathForFilename(const std::string& name) const;
    [[nodiscard]] bool isFileExist(const std::string& name) const;
    [[nodiscard]] std::optional<std::string> getStringFromFile(const std::string& name) const;
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> getDataFromFile(const std::string& name) const;

    // The writable folder, with a trailing '/'; created on first use.
    void setWritablePath(const std::string& dir);
    [[nodiscard]] std::string writablePath() const;

    // Plain operations on absolute paths.
    bool writeStringToFile(const std::string& content, const std::string& path) const;
    bool writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path) const;
    bool removeFile(const std::string& path) const;
    bool createDirectory(const std::string& path) const;
    [[nodiscard]] bool isDirectoryExist(const std::string& path) const;
    [[nodiscard]] std::vector<DirEntry> listDirectory(const std::string& path) const;
    [[nodiscard]] std::int64_t fileSize(const std::string& path) const;  // -1 when missing

private:
    [[nodiscard]] std::string resolveSearchPath(const std::string& path) const;

    std::string defaultRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    std::vector<std::unique_ptr<ArchiveSource>> archives_;
};

}  // namespace engine
