#pragma once
// A skeletal animation on screen: the bones of a registered armature, posed by its animation on
// the director's time. Its content size is the hull of its images in the first pose, and its
// default anchor puts the skeleton's origin at the node's position; another anchor places that
// hull (anchor (0, 0): its bottom-left corner at the position). Children and touch tests work in
// the content space of that hull; getSkeletonOrigin() says where the skeleton's origin lies in it,
// the place for a child centred on the armature's origin.
//
//   ArmatureDataManager::instance().addArmatureFileInfo("ani/Login.ExportJson");
//   auto* login = layer->addChild(Armature::create("Login"), 9);
//   login->getAnimation()->play("Animation1");
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ArmatureAnimation.h"
#include "engine/anim/ArmatureFile.h"
#include "engine/anim/BonePose.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Armature : public Node {
public:
    // An armature that is not registered gives an empty node (it draws nothing and its animation
    // plays nothing) and a log line, so that the caller goes on.
    static std::unique_ptr<Armature> create(const std::string& armatureName);
    Armature(std::shared_ptr<const ArmatureFile> file, const ArmatureData* data);
    ~Armature() override;

    [[nodiscard]] ArmatureAnimation* getAnimation() { return &animation_; }
    [[nodiscard]] const std::string& getArmatureName() const { return name_; }
    [[nodiscard]] bool hasData() const { return data_ != nullptr; }
    [[nodiscard]] Vec2 getSkeletonOrigin() const { return offset_; }
    // The hull of the images as they stand now, in the parent's space.
    [[nodiscard]] Rect getBoundingBox() const override;
    // Skeleton-space transform and pose of a bone as it stands now; identity when unknown.
    [[nodiscard]] Affine boneTransform(const std::string& boneName) const;
    [[nodiscard]] BonePose bonePose(const std::string& boneName) const;

    void onEnter() override;
    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) override;

private:
    struct Image {
        std::shared_ptr<SpriteFrame> frame;  // null when the sheet or its texture is missing
        Rect local;                          // the image's rectangle under its bone
    };
    struct Bone {
        const BoneData* data;
        int parent;  // index, -1 for a root
        std::vector<Image> images;
    };
    struct Placed {
        const Bone* bone;
        const Image* image;
        Affine transform;  // skeleton space
        Color4B color;
    };

    void buildBones();
    [[nodiscard]] Image makeImage(const DisplayData& display);
    [[nodiscard]] std::shared_ptr<Texture> sheetTexture(const std::string& name);
    [[nodiscard]] std::vector<BonePose> currentPoses() const;
    [[nodiscard]] std::vector<Affine> worldOf(const std::vector<BonePose>& poses) const;
    // What draws, in draw order, for the current pose.
    [[nodiscard]] std::vector<Placed> placedImages() const;
    [[nodiscard]] Rect hullOf(const std::vector<Placed>& placed) const;

    std::shared_ptr<const ArmatureFile> file_;  // keeps the data alive after unregistering
    const ArmatureData* data_;
    std::string name_;
    ArmatureAnimation animation_;
    std::vector<Bone> bones_;
    std::vector<int> drawOrder_;
    Vec2 offset_;                                                    // skeleton origin in content space
    std::map<std::string, std::shared_ptr<Texture>> sheetTextures_;  // tried once each, null when missing
};

}  // namespace engine
