#pragma once
// The registry of armature files. A view registers the files it uses when it is built and removes
// them when it goes; an armature keeps its file alive through shared ownership, so removing a file
// never breaks an armature that is still on screen. Registering a file twice costs nothing.
//
//   ArmatureDataManager::instance().addArmatureFileInfo("ani/Login.ExportJson");
//   auto armature = Armature::create("Login");
//   ArmatureDataManager::instance().removeArmatureFileInfo("ani/Login.ExportJson");
#include <map>
#include <memory>
#include <string>

#include "engine/anim/ArmatureFile.h"
#include "engine/base/Module.h"

namespace engine {

class ArmatureDataManager : public Module<ArmatureDataManager> {
public:
    static std::unique_ptr<ArmatureDataManager> createDefault() {
        return std::make_unique<ArmatureDataManager>();
    }

    // False, with a log line, when the file cannot be read; true when it is (or already was) registered.
    bool addArmatureFileInfo(const std::string& fileName);
    void removeArmatureFileInfo(const std::string& fileName);
    [[nodiscard]] bool isRegistered(const std::string& fileName) const { return files_.contains(fileName); }

    // The registered file that holds the armature; the file registered last wins a shared name.
    [[nodiscard]] std::shared_ptr<const ArmatureFile> fileOfArmature(const std::string& armatureName) const;
    [[nodiscard]] size_t fileCount() const { return files_.size(); }

private:
    std::map<std::string, std::shared_ptr<const ArmatureFile>> files_;
    std::map<std::string, std::shared_ptr<const ArmatureFile>> byArmature_;
};

}  // namespace engine
