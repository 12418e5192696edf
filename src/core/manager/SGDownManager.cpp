/*
 * Keeps one entry per game name in `downList_` and turns the reports of its run into bus messages.
 * pushConfig starts a run, which calls back through downIng_ and then downOK_ or downError_:
 * success marks the entry and copies the digests to `checked_`, failure erases both so the game
 * can be pushed again. removeConfig and cleanDownList also stop the runs they drop, and owns()
 * then disowns any later report.
 */
#include "core/manager/SGDownManager.h"

#include "core/global/CoreGlobal.h"
#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "core/manager/SGDown.h"
#include "engine/base/Log.h"

namespace core {
namespace {

std::string gameNameOf(const engine::Json& config) {
    if (!config.is_object())
        return {};
    const auto& v = config.value("gameName", engine::Json());
    return v.is_string() ? v.get<std::string>() : std::string();
}

void send(const char* name, const engine::Json& config) {
    if (auto& bus = G().message)
        bus->sendMessage(MessageManager::msg(name, {{"config", config}}));
}

}  // namespace

// A fetch in flight can outlive the manager; stopping the runs keeps them from starting another
// file, and the expiry of `life_` tells them not to call the manager any more.
SGDownManager::~SGDownManager() {
    for (auto& [name, e] : downList_)
        if (e.sgdown)
            e.sgdown->stopDown();
}

bool SGDownManager::pushConfig(const engine::Json& config) {
    const std::string gameName = gameNameOf(config);
    // The name becomes a folder of the cache: one plain folder name, nothing more.
    if (gameName.empty() || gameName.find('/') != std::string::npos || gameName == "." || gameName == "..") {
        engine::logError("SGDownManager:pushConfig 游戏名不可用:[" + gameName + "]");
        return false;
    }
    if (auto it = downList_.find(gameName); it != downList_.end()) {
        if (it->second.hascheck) {
            engine::log("当前已经检测过，那么就直接进去:[" + gameName + "]");
            send(CoreMesgType::checkFileOk, config);
        } else {
            engine::log("正在检测中:[" + gameName + "]");
        }
        return false;
    }
    auto run = std::make_shared<SGDown>(this, life_);
    if (fetchTimeout_)
        run->setFetchTimeout(*fetchTimeout_);
    // Stored before enter, because enter can report progress or failure at once and the run
    // reports only when owns() finds it here. True is returned even when enter has already failed
    // the run.
    downList_[gameName] = Entry{true, false, run};
    checked_.erase(gameName);
    run->enter(config);
    return true;
}

bool SGDownManager::checkising(const std::string& gameName) const {
    const Entry* e = entry(gameName);
    return e && e->ising && !e->hascheck;
}

std::pair<int, int> SGDownManager::getPercent(const std::string& gameName) const {
    // Gives 0 and 0 while the manifest is still under way, so a caller dividing by the total must
    // allow for zero.
    if (checkising(gameName) && entry(gameName)->sgdown)
        return entry(gameName)->sgdown->getPercentCount();
    return {100, 100};
}

void SGDownManager::removeConfig(const std::string& gameName) {
    auto it = downList_.find(gameName);
    if (it == downList_.end())
        return;
    // A run left going would race a new one for the same folder.
    if (it->second.sgdown)
        it->second.sgdown->stopDown();
    downList_.erase(it);
    checked_.erase(gameName);
}

void SGDownManager::cleanDownList() {
    for (auto& [name, e] : downList_)
        if (e.sgdown)
            e.sgdown->stopDown();
    downList_.clear();
    checked_.clear();
}

// The entry and the digests are updated before the message goes out, so a listener already sees
// the game as finished.
void SGDownManager::downOK_(const engine::Json& config) {
    const std::string gameName = gameNameOf(config);
    if (auto it = downList_.find(gameName); it != downList_.end()) {
        it->second.hascheck = true;
        if (it->second.sgdown)
            checked_[gameName] = it->second.sgdown->listedDigests();
    }
    send(CoreMesgType::checkFileOk, config);
}

void SGDownManager::downIng_(const engine::Json& config) {
    send(CoreMesgType::checkFileIng, config);
}

void SGDownManager::downError_(const engine::Json& config) {
    const std::string gameName = gameNameOf(config);
    // `config` belongs to the run whose entry is erased here; the run's callers still hold it,
    // which keeps the reference valid for the message.
    downList_.erase(gameName);
    checked_.erase(gameName);
    send(CoreMesgType::checkFileError, config);
}

// The path is normalised like the keys, so "./pim.zip" finds "pim.zip"; the digest comes back in
// lower case.
std::optional<std::string> SGDownManager::checkedDigest(const std::string& gameName,
                                                        const std::string& relativePath) const {
    auto game = checked_.find(gameName);
    const auto rel = SGDown::safeRelative(relativePath);
    if (game == checked_.end() || !rel)
        return std::nullopt;
    auto it = game->second.find(*rel);
    if (it == game->second.end())
        return std::nullopt;
    return it->second;
}

const SGDownManager::Entry* SGDownManager::entry(const std::string& gameName) const {
    auto it = downList_.find(gameName);
    return it == downList_.end() ? nullptr : &it->second;
}

bool SGDownManager::owns(const SGDown* run) const {
    for (const auto& [name, e] : downList_)
        if (e.sgdown.get() == run)
            return true;
    return false;
}

}  // namespace core
