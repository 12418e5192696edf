#pragma once
// The bones of one armature as its export file describes them.
#include <string>
#include <vector>

#include "engine/anim/BoneTransform.h"

namespace engine {

struct DisplayData {
    std::string name;  // sprite frame name, "word_1.png"
    int displayType = 0;
    BoneTransform skin;  // the image's place under its bone
};

struct BoneData {
    std::string name;
    std::string parent;  // "" for a root bone
    int z = 0;
    BoneTransform bind;
    std::vector<DisplayData> displays;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;  // in file order

    [[nodiscard]] const BoneData* bone(const std::string& boneName) const {
        for (const auto& b : bones)
            if (b.name == boneName)
                return &b;
        return nullptr;
    }
};

}  // namespace engine
