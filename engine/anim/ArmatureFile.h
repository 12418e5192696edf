#pragma once
// One animation-editor export (".ExportJson"): its armatures, their movements, the image pivots
// and the sprite sheets it names. Immutable once read; armatures share it through shared_ptr.
//
//   auto file = ArmatureFile::load("ani/Login.ExportJson");
//   if (file) if (auto* m = file->animation("Login")->movement("Animation1")) play(*m);
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ArmatureData.h"
#include "engine/anim/MovementData.h"
#include "engine/anim/SpriteSheet.h"

namespace engine {

struct TextureData {
    std::string name;  // frame name without ".png"
    float width = 0;
    float height = 0;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
};

class ArmatureFile {
public:
    // Reads the file and its sprite sheets through the search paths. Nothing, with a log line,
    // when the file is missing or malformed; a missing sheet only logs (its bones draw nothing).
    static std::shared_ptr<const ArmatureFile> load(const std::string& fileName);
    // Parses the JSON alone; `fileName` names the file in log lines and locates its sheets.
    static std::shared_ptr<ArmatureFile> parse(std::string_view json, const std::string& fileName);

    [[nodiscard]] const std::string& fileName() const { return fileName_; }
    [[nodiscard]] float contentScale() const { return contentScale_; }
    [[nodiscard]] const std::map<std::string, ArmatureData>& armatures() const { return armatures_; }
    [[nodiscard]] const ArmatureData* armature(const std::string& name) const;
    [[nodiscard]] const AnimationData* animation(const std::string& name) const;
    // Pivot and size of an image, by display name with or without its ".png".
    [[nodiscard]] const TextureData* texture(const std::string& displayName) const;
    // Sheet paths as resource names, resolved against the file's folder.
    [[nodiscard]] const std::vector<std::string>& sheetPaths() const { return sheetPaths_; }
    [[nodiscard]] const std::vector<SpriteSheet>& sheets() const { return sheets_; }
    void addSheet(SpriteSheet sheet) { sheets_.push_back(std::move(sheet)); }

private:
    std::string fileName_;
    float contentScale_ = 1;
    std::map<std::string, ArmatureData> armatures_;
    std::map<std::string, AnimationData> animations_;
    std::map<std::string, TextureData> textures_;
    std::vector<std::string> sheetPaths_;
    std::vector<SpriteSheet> sheets_;
};

}  // namespace engine
