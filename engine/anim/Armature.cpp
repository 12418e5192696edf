/*
 * Turns an armature's data into bones with resolved images, then poses, measures and draws them.
 * The constructor builds the bones once and fixes the content size, offset_ and default anchor
 * from their first hull. After that, update only moves the animation's frame: no pose is cached,
 * so drawing, the bounding box and the bone queries each work out poses and then world transforms
 * afresh for the current frame. offset_ carries skeleton space into content space and must be
 * applied before an outer transform.
 */
#include "engine/anim/Armature.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/MovementTimeline.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

Affine translation(Vec2 v) {
    return {1, 0, 0, 1, v.x, v.y};
}

// The first point makes a rectangle of zero size, so (0, 0) is not drawn into the hull by default.
// Points (2, 3) and then (-1, 5) give origin (-1, 3) and size 3 by 2.
void grow(Rect& hull, bool& any, Vec2 p) {
    if (!any) {
        hull = Rect(p.x, p.y, 0, 0);
        any = true;
        return;
    }
    const float x0 = std::min(hull.minX(), p.x), y0 = std::min(hull.minY(), p.y);
    const float x1 = std::max(hull.maxX(), p.x), y1 = std::max(hull.maxY(), p.y);
    hull = Rect(x0, y0, x1 - x0, y1 - y0);
}

// Multiplies two channels with 255 standing for one: 128 and 255 give 128, 128 and 128 give 64,
// the fraction being cut. The product is formed as an int, so it cannot overflow the byte.
std::uint8_t mul(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

}  // namespace

std::unique_ptr<Armature> Armature::create(const std::string& armatureName) {
    auto file = ArmatureDataManager::instance().fileOfArmature(armatureName);
    const ArmatureData* data = file ? file->armature(armatureName) : nullptr;
    if (!data) {
        logError("armature not registered: " + armatureName);
        auto empty = std::make_unique<Armature>(nullptr, nullptr);
        // The constructor leaves the name blank when there is no data, so the requested name is
        // put back here.
        empty->name_ = armatureName;
        return empty;
    }
    return std::make_unique<Armature>(std::move(file), data);
}

// The initialisers read file_ and data_ rather than the moved-from parameter, which relies on the
// header declaring file_, data_, name_ and animation_ in this order. data points into the file, so
// it is dropped when there is no file to keep it alive.
Armature::Armature(std::shared_ptr<const ArmatureFile> file, const ArmatureData* data)
    : file_(std::move(file)),
      data_(file_ ? data : nullptr),
      name_(data_ ? data_->name : std::string()),
      animation_(data_ ? file_->animation(data_->name) : nullptr, this) {
    buildBones();
    // The map only serves makeImage() during the build. Frames share ownership of their textures,
    // so clearing it releases none that a bone uses.
    sheetTextures_.clear();
    // No movement has been played yet, so this hull comes from the bind poses.
    const Rect hull = hullOf(placedImages());
    setContentSize(hull.size);
    // A hull from (-50, -20) sized 100 by 80 gives offset_ (50, 20) and anchor (0.5, 0.25). A hull
    // without width or height skips the anchor, which would divide by zero.
    offset_ = Vec2(-hull.origin.x, -hull.origin.y);
    if (hull.size.width > 0 && hull.size.height > 0)
        setAnchorPoint({offset_.x / hull.size.width, offset_.y / hull.size.height});
    scheduleUpdate();
}

Armature::~Armature() = default;

// Links and images come first; loops are looked for afterwards, because a walk up the parents
// needs every link in place. bones_ keeps the order of the data, so an index means the same bone
// in both.
void Armature::buildBones() {
    if (!data_)
        return;
    const auto& defs = data_->bones;
    const int n = static_cast<int>(defs.size());
    for (const auto& def : defs) {
        Bone bone{&def, -1, {}};
        if (!def.parent.empty()) {
            // The whole list is searched, so a parent may stand after its child in the file. If
            // names repeat, the last match wins.
            for (int i = 0; i < n; ++i)
                if (defs[static_cast<size_t>(i)].name == def.parent)
                    bone.parent = i;
            if (bone.parent < 0)
                logError("armature bone parent not found: " + name_ + " " + def.name);
        }
        for (const auto& display : def.displays)
            bone.images.push_back(makeImage(display));
        bones_.push_back(std::move(bone));
    }
    // A parent chain longer than the bones loops: such a bone stands as a root.
    for (int i = 0; i < n; ++i) {
        // Among n bones a sound chain has fewer than n links, so more than n steps prove a loop.
        // If A and B name each other, A is cut first and B's walk then ends at A, so B stays its
        // child. A bone that only leads into a loop is cut too if it is checked before the loop is
        // broken.
        int p = bones_[static_cast<size_t>(i)].parent, steps = 0;
        while (p >= 0 && steps <= n) {
            p = bones_[static_cast<size_t>(p)].parent;
            ++steps;
        }
        if (steps > n) {
            logError("armature bone parents form a loop: " + name_ + " " + defs[static_cast<size_t>(i)].name);
            bones_[static_cast<size_t>(i)].parent = -1;
        }
    }
    drawOrder_.resize(bones_.size());
    std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
    // Lower z draws first. The stable sort leaves bones of equal z in file order, and sorting
    // indices leaves the parent links valid.
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [&](int a, int b) {
        return bones_[static_cast<size_t>(a)].data->z < bones_[static_cast<size_t>(b)].data->z;
    });
}

std::shared_ptr<Texture> Armature::sheetTexture(const std::string& name) {
    // One try per sheet: a missing image is logged once, not once per bone.
    auto [it, fresh] = sheetTextures_.try_emplace(name);
    if (fresh)
        it->second = TextureCache::instance().addImage(name);
    return it->second;
}

// The file's own sheets are tried before the shared frame cache. The result has a null frame when
// neither has the image.
Armature::Image Armature::makeImage(const DisplayData& display) {
    Image image;
    for (const auto& sheet : file_->sheets()) {
        const SheetFrame* f = sheet.frame(display.name);
        if (!f)
            continue;
        if (auto texture = sheetTexture(sheet.textureName())) {
            image.frame = std::make_shared<SpriteFrame>();
            image.frame->texture = std::move(texture);
            image.frame->rect = f->rect;
            image.frame->originalSize = f->sourceSize;
            image.frame->offset = f->offset;
            image.frame->name = display.name;
        }
        // The first sheet that knows the name ends the search even if its texture is missing; the
        // cache is then the last chance.
        break;
    }
    if (!image.frame)
        image.frame = SpriteFrameCache::instance().getSpriteFrameByName(display.name);

    const TextureData* tex = file_->texture(display.name);
    Size size = image.frame ? image.frame->originalSize : Size();
    // Without a frame the image cannot draw, but the size from the texture data still gives it
    // room in the hull.
    if (!image.frame) {
        logError("armature image not found: " + display.name + " in " + file_->fileName());
        if (tex)
            size = Size(tex->width, tex->height);
    }
    // The pivot lands on the bone's origin: 100 by 40 with pivot (0.5, 0.25) gives a rectangle
    // starting at (-50, -10).
    const float px = tex ? tex->pivotX : 0.5f, py = tex ? tex->pivotY : 0.5f;
    image.local = Rect(-px * size.width, -py * size.height, size.width, size.height);
    return image;
}

// Returns one pose per bone in the order of bones_, which lets the callers index both alike.
// Before the first successful play() these are bind poses.
std::vector<BonePose> Armature::currentPoses() const {
    std::vector<BonePose> poses;
    poses.reserve(bones_.size());
    const MovementData* movement = animation_.currentMovement();
    for (const auto& bone : bones_) {
        if (movement)
            poses.push_back(MovementTimeline::poseAt(*bone.data, movement->bone(bone.data->name),
                                                     animation_.currentFrame()));
        else
            poses.push_back(MovementTimeline::bindPose(*bone.data));
    }
    return poses;
}

// Resolves each parent before its child by recursion, since file order does not promise it, and
// marks finished bones so that shared parents are computed once. The recursion ends only because
// buildBones() has cut the loops. world has its full size from the start, so the references handed
// back stay valid.
std::vector<Affine> Armature::worldOf(const std::vector<BonePose>& poses) const {
    std::vector<Affine> world(bones_.size());
    std::vector<char> done(bones_.size(), 0);
    std::function<const Affine&(size_t)> resolve = [&](size_t i) -> const Affine& {
        if (!done[i]) {
            const Affine local = poses[i].transform.toAffine();
            const int p = bones_[i].parent;
            world[i] = p < 0 ? local : resolve(static_cast<size_t>(p)) * local;
            done[i] = 1;
        }
        return world[i];
    };
    for (size_t i = 0; i < bones_.size(); ++i)
        resolve(i);
    return world;
}

std::vector<Armature::Placed> Armature::placedImages() const {
    std::vector<Placed> placed;
    const auto poses = currentPoses();
    const auto world = worldOf(poses);
    for (int index : drawOrder_) {
        const auto i = static_cast<size_t>(index);
        const Bone& bone = bones_[i];
        // An index outside the bone's images, such as -1, means that the bone shows nothing in
        // this pose.
        const int d = poses[i].displayIndex;
        if (d < 0 || d >= static_cast<int>(bone.images.size()))
            continue;
        const auto di = static_cast<size_t>(d);
        // The skin transform applies first, then the bone's. The entries point into bones_, so
        // they hold only while that vector is unchanged.
        placed.push_back(
            {&bone, &bone.images[di], world[i] * bone.data->displays[di].skin.toAffine(), poses[i].color});
    }
    return placed;
}

Rect Armature::hullOf(const std::vector<Placed>& placed) const {
    Rect hull;
    bool any = false;
    for (const auto& p : placed) {
        const Rect& r = p.image->local;
        // An image with no extent either way would still stretch the hull to its pivot point. One
        // with a single zero side counts.
        if (r.size.width <= 0 && r.size.height <= 0)
            continue;
        for (Vec2 corner : {Vec2(r.minX(), r.minY()), Vec2(r.maxX(), r.minY()), Vec2(r.maxX(), r.maxY()),
                            Vec2(r.minX(), r.maxY())})
            grow(hull, any, p.transform.apply(corner));
    }
    return hull;
}

Rect Armature::getBoundingBox() const {
    const Rect hull = hullOf(placedImages());
    // Each corner goes through the node's full transform, as a turned or skewed hull needs a
    // larger upright box than its origin and size alone would tell.
    const Affine t = nodeToParentTransform() * translation(offset_);
    Rect box;
    bool any = false;
    for (Vec2 corner : {Vec2(hull.minX(), hull.minY()), Vec2(hull.maxX(), hull.minY()),
                        Vec2(hull.maxX(), hull.maxY()), Vec2(hull.minX(), hull.maxY())})
        grow(box, any, t.apply(corner));
    return box;
}

// The result leaves out offset_ and the node's own transform. When names repeat, the first bone
// answers.
Affine Armature::boneTransform(const std::string& boneName) const {
    const auto world = worldOf(currentPoses());
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].data->name == boneName)
            return world[i];
    return Affine::identity();
}

BonePose Armature::bonePose(const std::string& boneName) const {
    const auto poses = currentPoses();
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].data->name == boneName)
            return poses[i];
    return {};
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();  // a clean-up between two stays on screen drops the update
}

void Armature::update(float dt) {
    animation_.update(dt);
}

void Armature::draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) {
    if (opacity == 0)
        return;
    const Affine base = world * translation(offset_);
    for (const auto& p : placedImages()) {
        const auto& frame = p.image->frame;
        if (!frame || !frame->texture || p.color.a == 0)
            continue;
        const Rect& full = p.image->local;
        // For an untrimmed 100 by 100 image centred on its pivot, a trimmed 60 by 40 rectangle
        // with offset (5, 0) starts at x = -50 + 20 + 5 = -25 and y = -50 + 30 = -20.
        const Rect& r = frame->rect;
        // A trimmed frame sits inside its untrimmed size, shifted by its offset.
        const Rect inner(full.minX() + (full.size.width - r.size.width) / 2 + frame->offset.x,
                         full.minY() + (full.size.height - r.size.height) / 2 + frame->offset.y, r.size.width,
                         r.size.height);
        // The node's colour tints the pose's colour, and the node's opacity scales its alpha.
        const Color4B c{mul(p.color.r, color.r), mul(p.color.g, color.g), mul(p.color.b, color.b),
                        mul(p.color.a, opacity)};
        drawTexturedRect(renderer, base * p.transform, *frame->texture, r, inner, c);
    }
}

}  // namespace engine
