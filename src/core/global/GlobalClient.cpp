/*
 * Edits the file system's search paths through a working copy: an operation reads the current
 * list, changes it and writes it back with applySearchPath, which then rereads the stored result.
 * Removal matches by text, because stored entries are resolved and need no longer equal the names
 * first given. Core folders are remembered apart from that list, and the places found for them
 * serve both the search paths and the picture lookup. The working copy has to be read afresh
 * before an edit, or changes made elsewhere are overwritten.
 */
#include "core/global/GlobalClient.h"

#include <algorithm>

#include "core/global/Globals.h"
#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace core {

bool GlobalClient::entryContains(const std::string& entry, const std::string& folder) {
    const std::string& root = engine::FileUtils::instance().defaultRoot();
    // With the root "/app/res/", the entry "/app/res/img" is searched as "img", so the folder
    // "res" does not match it. An empty folder text matches every entry.
    std::string_view below = entry;
    if (!root.empty() && below.starts_with(root))
        below.remove_prefix(root.size());
    return below.find(folder) != std::string_view::npos;
}

void GlobalClient::readSearchPath() {
    working_ = engine::FileUtils::instance().searchPaths();
}

void GlobalClient::applySearchPath() {
    engine::log("正式设置搜索目录--开始过滤重复目录");
    // Order is kept and the first of equal entries stays: a, b, a becomes a, b. Only identical
    // text counts as a repeat.
    std::vector<std::string> unique;
    for (const auto& entry : working_)
        if (std::find(unique.begin(), unique.end(), entry) == unique.end())
            unique.push_back(entry);
    auto& files = engine::FileUtils::instance();
    files.setSearchPaths(unique);
    // The file system stores each entry resolved; keep working on what it holds.
    working_ = files.searchPaths();
    printList(working_);
}

void GlobalClient::removeContaining(const std::string& folder) {
    // Walk from the end so that the logged indices are those of the list as it was.
    for (size_t i = working_.size(); i-- > 0;) {
        if (!entryContains(working_[i], folder))
            continue;
        engine::log("发现模块搜索路径:" + folder + ",index:" + std::to_string(i + 1));
        working_.erase(working_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void GlobalClient::_cleanSearchPath(const std::vector<std::string>& folders) {
    // With no folders the list is not applied either, so pending edits in the working copy stay
    // there until another call applies them.
    if (folders.empty()) {
        engine::log("_cleanSearchPath paths 不能为空");
        return;
    }
    for (const auto& folder : folders)
        removeContaining(folder);
    applySearchPath();
}

void GlobalClient::addASingPath(const std::string& path) {
    engine::log("GlobalClient:addASingPath | " + path);
    readSearchPath();
    for (const auto& entry : working_) {
        if (entryContains(entry, path)) {
            engine::log("searchPath已经存在:" + path);
            return;
        }
    }
    working_.push_back(path);
    applySearchPath();
}

void GlobalClient::removeASingPath(const std::string& path) {
    engine::log("GlobalClient:removeASingPath | " + path);
    readSearchPath();
    _cleanSearchPath({path});
}

void GlobalClient::addCorePath(const std::string& path) {
    engine::log("GlobalClient:addCorePath");
    if (std::find(corePaths_.begin(), corePaths_.end(), path) != corePaths_.end()) {
        engine::log("coreSearchPaths已经存在:" + path);
        return;
    }
    corePaths_.push_back(path);
}

std::string GlobalClient::resolveCoreFolder(const std::string& folder) {
    // Only a folder found under the resource root is cached. A miss is looked up again next time,
    // so a folder that appears later is still found.
    if (auto it = resolvedCore_.find(folder); it != resolvedCore_.end())
        return it->second;
    auto& files = engine::FileUtils::instance();
    // Empty names, absolute paths and folders lying directly below the default root need no
    // translation.
    if (folder.empty() || folder.front() == '/' || files.isDirectoryExist(files.defaultRoot() + folder))
        return folder;
    const std::string underRoot = files.defaultRoot() + kResourceRoot + folder;
    if (!files.isDirectoryExist(underRoot))
        return folder;
    resolvedCore_[folder] = underRoot;
    return underRoot;
}

std::string GlobalClient::corePicture(const std::string& name) {
    auto& files = engine::FileUtils::instance();
    if (name.empty() || name.front() == '/' || files.isFileExist(name))
        return name;
    std::string folder = resolveCoreFolder(kCoreFolder);
    // The resolver may hand back the bare relative name; the file check below needs a full path,
    // so the default root goes in front. front() has a character to read because kCoreFolder is
    // not empty and the resolver returns it whole or extended.
    if (folder.front() != '/')
        folder = files.defaultRoot() + folder;
    const std::string inCore = folder + "/" + name;
    // When the core folder lacks the file too, the plain name comes back and the caller sees no
    // error here.
    return files.isFileExist(inCore) ? inCore : name;
}

std::string corePicture(const std::string& name) {
    auto& gc = G().GlobalClient;
    return gc ? gc->corePicture(name) : name;
}

void GlobalClient::addCorePathToSearch() {
    engine::log("GlobalClient : addCorePathToSearch.." + std::to_string(corePaths_.size()));
    readSearchPath();
    std::vector<std::string> resolved;
    for (const auto& folder : corePaths_)
        resolved.push_back(resolveCoreFolder(folder));
    // Core folders go behind the entries already listed.
    working_.insert(working_.end(), resolved.begin(), resolved.end());
    applySearchPath();
}

void GlobalClient::removeCorePathFromSearch() {
    readSearchPath();
    // The names as first given are enough for removal: "coreres" also occurs in the resolved
    // "res/coreres".
    _cleanSearchPath(corePaths_);
}

void GlobalClient::cleanTextrue() {
    engine::TextureCache::instance().clear();
    engine::SpriteFrameCache::instance().removeUnusedSpriteFrames();
}

void GlobalClient::printPath() {
    readSearchPath();
    printList(working_);
}

void GlobalClient::addSearchPaths(const std::vector<std::string>& paths) {
    readSearchPath();
    for (const auto& path : paths)
        if (std::find(working_.begin(), working_.end(), path) == working_.end())
            working_.push_back(path);
    applySearchPath();
}

void GlobalClient::printList(const std::vector<std::string>& list) const {
    for (size_t i = 0; i < list.size(); ++i)
        engine::log("searchPath index:" + std::to_string(i + 1) + " | " + list[i]);
}

}  // namespace core
