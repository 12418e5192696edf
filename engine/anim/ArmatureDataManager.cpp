/*
 * Keeps two maps in step, files by path and armature names by the file that answers for them, both
 * sharing ownership of the parsed files.
 */
#include "engine/anim/ArmatureDataManager.h"

namespace engine {

bool ArmatureDataManager::addArmatureFileInfo(const std::string& fileName) {
    if (files_.contains(fileName))
        return true;
    // A failed load records nothing, so a later call tries again.
    auto file = ArmatureFile::load(fileName);
    if (!file)
        return false;
    files_[fileName] = file;
    for (const auto& [name, armature] : file->armatures())
        byArmature_[name] = file;
    return true;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& fileName) {
    auto it = files_.find(fileName);
    if (it == files_.end())
        return;
    // This copy keeps the pointer for the comparison below once the map entry is gone. Freed names
    // then go to the first remaining file in path order, not the latest registered.
    const auto file = it->second;
    files_.erase(it);
    std::erase_if(byArmature_, [&](const auto& kv) { return kv.second == file; });
    // A name that another registered file also defines stays available through that file.
    for (const auto& [otherName, other] : files_)
        for (const auto& [name, armature] : other->armatures())
            if (!byArmature_.contains(name))
                byArmature_[name] = other;
}

std::shared_ptr<const ArmatureFile> ArmatureDataManager::fileOfArmature(
    const std::string& armatureName) const {
    auto it = byArmature_.find(armatureName);
    return it == byArmature_.end() ? nullptr : it->second;
}

}  // namespace engine
