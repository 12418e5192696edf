// The operations of GlobalClient that serve the host application and the small games it runs.
#include <algorithm>
#include <any>

#include "core/global/GlobalClient.h"
#include "core/global/Globals.h"
#include "core/manager/GameAgent.h"
#include "core/manager/MusicManager.h"
#include "core/manager/SGDownManager.h"
#include "engine/base/Log.h"
#include "engine/data/Md5.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/platform/HostApplication.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace core {
namespace {

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The context's cache path wins over the writable path. A non-empty result ends in a slash, so
// callers can append a name directly.
std::string cacheFolder() {
    std::string folder = G().device_cachepath.value_or(engine::FileUtils::instance().writablePath());
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

}  // namespace

// A host folder goes on the search list at once, unlike a small game's. It is also remembered,
// because starting a game takes it off the list and the way back has to restore it.
void GlobalClient::addPlatSearchPath(const std::string& path) {
    engine::log("添加搜索路径:" + path + " ");
    if (path.empty()) {
        engine::logError("GlobalClient:addPlatSearchPath:(path is nil)");
        return;
    }
    if (contains(platPaths_, path)) {
        engine::log("searchPath已经存在:" + path);
        return;
    }
    readSearchPath();
    platPaths_.push_back(path);
    working_.push_back(path);
    applySearchPath();
}

void GlobalClient::addSmallGamePath(const std::string& gameName, const std::string& path) {
    engine::log("GlobalClient:addSmallGamePath | " + path);
    if (gameName.empty() || path.empty()) {
        engine::logError("GlobalClient:addSmallGamePath:(gameName or path is nil)");
        return;
    }
    auto& folders = smallGamePaths_[gameName];
    if (contains(folders, path))
        return;
    engine::log("添加小游戏:[" + gameName + "] 搜索路径:" + path + " ");
    folders.push_back(path);
}

std::vector<std::string> GlobalClient::smallGamePaths(const std::string& gameName) const {
    // find is used instead of the index operator so that asking about an unknown game adds no
    // empty entry.
    auto it = smallGamePaths_.find(gameName);
    return it == smallGamePaths_.end() ? std::vector<std::string>{} : it->second;
}

std::optional<std::string> GlobalClient::checkedArchive(const std::string& gameName) const {
    // The name serves as both folder and file name, so one that would lead to another folder is
    // refused before any path is built from it.
    if (gameName.find('/') != std::string::npos || gameName == "." || gameName == "..") {
        engine::logError("小游戏名不可用:[" + gameName + "]");
        return std::nullopt;
    }
    // A game named "chess" is expected at chess/chess.zip below the cache folder.
    const std::string archive = cacheFolder() + gameName + "/" + gameName + ".zip";
    // Only an archive the downloader has checked against its manifest is loaded.
    const auto expected =
        G().sgdownManager ? G().sgdownManager->checkedDigest(gameName, gameName + ".zip") : std::nullopt;
    const auto actual = engine::md5File(archive);
    // A digest missing on either side fails just like a mismatch, so without a download manager no
    // archive passes.
    if (!expected || !actual || *expected != *actual) {
        engine::logError("小游戏资源包校验失败:[" + archive + "]");
        return std::nullopt;
    }
    return archive;
}

// The checks come first: remembered folders, a registered start module, a verified archive. If one
// of them refuses, the mounted archive and the search paths are still as they were. Only then are
// the archive, the paths, the music and the module changed, in that order, so the start module
// runs with its files already reachable.
bool GlobalClient::enterToSmallGameScene(const std::string& gameName, const std::string& startFile) {
    const auto folders = smallGamePaths(gameName);
    if (folders.empty()) {
        engine::log("获取搜索路径失败,当前进入游戏为[" + gameName + "] startFile为[" + startFile + "]");
        return false;
    }
    if (!G().modules.isRegistered(startFile)) {
        engine::logError("小游戏启动模块不存在:[" + startFile + "]");
        return false;
    }
    const auto archive = checkedArchive(gameName);
    if (!archive)
        return false;
    auto& files = engine::FileUtils::instance();
    if (!mountedArchive_.empty())
        files.unmountArchive(mountedArchive_);
    // Cleared before the new mount is tried, so a failed mount leaves no stale name to be
    // unmounted later.
    mountedArchive_.clear();
    if (!files.mountArchive(*archive)) {
        engine::logError("小游戏资源包无法打开:[" + *archive + "]");
        return false;
    }
    mountedArchive_ = *archive;

    // addSearchPaths applies the list itself. That matters when there are no host folders, since
    // _cleanSearchPath then returns without applying anything.
    addSearchPaths(folders);
    _cleanSearchPath(platPaths_);
    if (G().musicManager)
        G().musicManager->stopMusic();
    // Unloading first makes a second visit to the same game run its start module again.
    G().modules.unload(startFile);
    G().modules.require(startFile);
    if (G().gameAgent)
        G().gameAgent->smallGameLoginIn();
    return true;
}

// Covers the folders of every remembered game, not just the one running, and edits only the
// working list: callers read it before and apply it after. The remembered folders stay, so a game
// can be entered again.
void GlobalClient::clearSmallGamePaths() {
    for (const auto& [name, folders] : smallGamePaths_)
        for (const auto& folder : folders)
            removeContaining(folder);
}

void GlobalClient::appendHostPaths() {
    // The list holds resolved entries; a host path already standing there is not added twice.
    for (const auto& path : platPaths_) {
        const bool listed = std::any_of(working_.begin(), working_.end(),
                                        [&](const std::string& entry) { return entryContains(entry, path); });
        if (!listed)
            working_.push_back(path);
    }
}

void GlobalClient::reLoginReset() {
    engine::log("GlobalClient:reLoginReset()");
    readSearchPath();
    // Game folders must go before host paths are appended. With a host path "hall" and a game
    // folder "games/hall", appending first would take "hall" as listed, and the removal would then
    // leave the host without it.
    clearSmallGamePaths();
    appendHostPaths();
    applySearchPath();
    // The game's files leave with its folders; the checks that vouched for them are dropped below.
    if (!mountedArchive_.empty()) {
        engine::FileUtils::instance().unmountArchive(mountedArchive_);
        mountedArchive_.clear();
    }
    // After this a game needs a newly recorded digest before checkedArchive lets it start.
    if (G().sgdownManager)
        G().sgdownManager->cleanDownList();
}

void GlobalClient::backToGameCenter() {
    Globals& g = G();
    // A server id of 0 is replaced in the context itself, so the logout report and later readers
    // both see 1.
    if (g.GAME_SERVER_ID == 0)
        g.GAME_SERVER_ID = 1;
    if (g.gameAgent)
        g.gameAgent->smallGameLoginOut(g.GAME_SERVER_ID);

    readSearchPath();
    clearSmallGamePaths();
    appendHostPaths();
    applySearchPath();
    // The game's files leave with its folders.
    if (!mountedArchive_.empty()) {
        engine::FileUtils::instance().unmountArchive(mountedArchive_);
        mountedArchive_.clear();
    }

    // The host's callback runs once its folders are back and the game's archive is gone, but
    // before the scene changes.
    engine::HostApplication::instance().enterPlatToDo();

    // The name is copied and then cleared, so it serves for one return; without a name the current
    // scene stays.
    const auto scene = gameCenterScene_;
    gameCenterScene_.reset();
    if (!scene)
        return;
    auto* module = g.modules.require(*scene);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The module's
    // value must be exactly a GameCenterFactory; a bare lambda stored there would not match.
    const auto* factory = module ? std::any_cast<GameCenterFactory>(module) : nullptr;
    if (!factory || !*factory) {
        engine::logError("游戏大厅场景不可用:[" + *scene + "]");
        return;
    }
    // A factory may return no scene, and then the current one keeps running.
    if (auto next = (*factory)())
        engine::Director::instance().replaceScene(std::move(next));
}

}  // namespace core
