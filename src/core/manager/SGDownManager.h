#pragma once
// The small-game downloader (`sgdownManager`): one download run per game, keyed by the game's
// name. A game whose run ended with every listed file in place answers later pushes with
// `checkFileOk` at once; the digests that run checked vouch for the game's archive when the
// small-game entry loads it.
//
//   auto& down = *core::G().sgdownManager;
//   down.pushConfig({{"gameName", "pim"}, {"filePath", "shell.json"}, {"serverPath", url}});
//   auto [done, total] = down.getPercent("pim");
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/data/Json.h"

namespace core {

class SGDown;

class SGDownManager {
public:
    struct Entry {
        bool ising = false;
        bool hascheck = false;
        std::shared_ptr<SGDown> sgdown;  // shared with its fetch in flight
    };

    SGDownManager() = default;
    ~SGDownManager();
    SGDownManager(const SGDownManager&) = delete;
    SGDownManager& operator=(const SGDownManager&) = delete;

    // True when a new run starts.
    bool pushConfig(const engine::Json& config);
    [[nodiscard]] bool checkising(const std::string& gameName) const;
    // Done and total: 100 and 100 when the game has no run under way.
    [[nodiscard]] std::pair<int, int> getPercent(const std::string& gameName) const;
    // Forgets the game's entry and stops its run.
    void removeConfig(const std::string& gameName);
    void cleanDownList();

    // How long a run's fetch may go without a byte arriving (SGDown::kFetchTimeout unless a test
    // shortens it); for the runs started after.
    void setFetchTimeout(double seconds) { fetchTimeout_ = seconds; }

    // Called by the runs.
    void downOK_(const engine::Json& config);
    void downIng_(const engine::Json& config);
    void downError_(const engine::Json& config);

    // The digest that the game's finished run checked for a file inside the game folder
    // (e.g. "pim.zip"); nothing when no finished run listed it.
    [[nodiscard]] std::optional<std::string> checkedDigest(const std::string& gameName,
                                                           const std::string& relativePath) const;
    [[nodiscard]] const Entry* entry(const std::string& gameName) const;
    // True when the run is the one the game's entry holds.
    [[nodiscard]] bool owns(const SGDown* run) const;

private:
    std::map<std::string, Entry> downList_;
    std::map<std::string, std::map<std::string, std::string>> checked_;
    std::optional<double> fetchTimeout_;  // nothing: the runs' own
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace core
