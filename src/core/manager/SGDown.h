#pragma once
// One small-game download run: fetches the game's manifest, compares every listed file's MD5
// digest with the copy in the game's cache folder, then fetches what is missing or changed,
// one file at a time. The manifest is JSON data, never run; a name in it that is absolute or
// holds ".." is refused, so nothing is written outside the game folder.
//
//   auto run = std::make_shared<SGDown>(manager, managerLife);
//   run->enter({{"gameName", "pim"}, {"filePath", "shell.json"}, {"serverPath", "http://h/sg"}});
//   run->stopDown();  // a fetch in flight still lands; nothing starts after it
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/data/Json.h"
#include "engine/net/HttpRequest.h"

namespace core {

class SGDownManager;

class SGDown : public std::enable_shared_from_this<SGDown> {
public:
    struct FileEntry {
        std::string fileName;
        bool shell = false;  // the manifest itself (`dtype` "shell")
        std::string pfile;   // folder name inside the game folder
        std::string code;    // MD5 digest as hex text
    };

    // A fetch fails after this long without a byte arriving; a slow one that keeps coming is
    // never cut, however long the file takes.
    static constexpr double kFetchTimeout = 300;

    SGDown(SGDownManager* owner, std::weak_ptr<char> ownerLife);

    void enter(const engine::Json& config);
    void stopDown() { isStopDown_ = true; }
    void setFetchTimeout(double seconds) { fetchTimeout_ = seconds; }

    // Files done and files to fetch once the manifest is compared; 0 and 0 before.
    [[nodiscard]] std::pair<int, int> getPercentCount() const;
    [[nodiscard]] const engine::Json& config() const { return config_; }
    [[nodiscard]] const std::string& updatePath() const { return updatePath_; }
    [[nodiscard]] bool downing() const { return downing_; }
    // Every listed file by its path inside the game folder, with its digest.
    [[nodiscard]] const std::map<std::string, std::string>& listedDigests() const { return listed_; }

    // The platform's folder on the file server.
    [[nodiscard]] static std::string platformFolder(const std::string& platformName);
    // A relative path with "" and "." parts dropped; nothing when absolute or holding "..".
    [[nodiscard]] static std::optional<std::string> safeRelative(const std::string& path);

private:
    void downNextFile(const FileEntry* lastData);
    void doFileCheck();
    void onResponse(const engine::HttpEvent& event);
    void onCompletedHttp(const engine::HttpEvent& event);
    void onFailedHttp();
    void mkdir(const std::string& path) const;
    [[nodiscard]] std::string urlOf(const FileEntry& entry) const;
    [[nodiscard]] std::string targetOf(const FileEntry& entry) const;
    [[nodiscard]] bool ownerAlive() const { return !ownerLife_.expired(); }
    // A manifest that cannot be used ends the run as failed.
    void refuseManifest(const std::string& why);

    SGDownManager* owner_;
    std::weak_ptr<char> ownerLife_;
    bool downing_ = false;
    bool isStopDown_ = false;
    engine::Json config_;
    std::deque<FileEntry> downFileList_;
    int loadMax_ = -1;
    std::string updatePath_;
    engine::Json shellConfig_;
    double fetchTimeout_ = kFetchTimeout;
    std::map<std::string, std::string> listed_;
};

}  // namespace core
