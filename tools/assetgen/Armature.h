#pragma once
// Skeletal animations in the animation editor's JSON export layout (docs/formats.md), each with
// its sprite sheet (property list format 2 + PNG).
//
//   ArmatureDesc a{"Bones1"};
//   a.bone("tile", tilePicture);
//   a.movement("Animation1", 40, true).key("tile", {.fi = 0}).key("tile", {.fi = 20, .cX = 1.2f, .cY
//   = 1.2f}); writeArmature(a, "res/ani");
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/assetgen/Canvas.h"

struct KeyFrame {
    int fi = 0;
    float x = 0, y = 0;    // offset from the bind pose, pixels, y up
    float cX = 1, cY = 1;  // scale factor
    float rot = 0;         // rotation in radians, clockwise positive (kX = kY)
    float alpha = 1;
    int dI = 0;  // display index, −1 hides the bone
    bool tween = true;
};

struct BoneDesc {
    std::string name;
    std::string parent;
    int z = 0;
    float x = 0, y = 0;  // bind position relative to the parent (armature origin for roots), y up
    float skinX = 0,
          skinY = 0;  // the picture's centre relative to the bone: the bone turns about its own point
    std::shared_ptr<SDL_Surface> image;
};

struct MovementDesc {
    std::string name;
    int duration = 30;  // frames at 60 per second
    bool loop = true;
    std::map<std::string, std::vector<KeyFrame>> keys;

    MovementDesc& key(const std::string& bone, KeyFrame k) {
        keys[bone].push_back(k);
        return *this;
    }
};

struct ArmatureDesc {
    std::string name;
    std::vector<BoneDesc> bones;
    std::vector<MovementDesc> movements;

    // Adds a bone showing `image` (centred on the bone), drawn above the bones added before it.
    BoneDesc& bone(const std::string& boneName, SurfacePtr image, float x = 0, float y = 0,
                   const std::string& parent = "");
    MovementDesc& movement(const std::string& movementName, int duration, bool loop);
};

// Writes dir/NAME.ExportJson, dir/NAME0.plist and dir/NAME0.png. Frame names are prefixed with the
// armature's name, since the sprite-frame cache is shared by every sheet.
[[nodiscard]] bool writeArmature(const ArmatureDesc& desc, const std::string& dir);

// Packs pictures into one sheet and writes NAME.png + NAME.plist (format 2).
struct SheetFrame {
    std::string name;  // "word_1.png"
    SDL_Surface* image;
};
[[nodiscard]] bool writeSpriteSheet(const std::vector<SheetFrame>& frames, const std::string& plistPath,
                                    const std::string& pngPath);
