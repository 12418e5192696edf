/*
 * Turns sprite sheets into shared frames filed by name, and hands them out until they are removed.
 * Loading reads a property list, gets the sheet's one image through the texture cache, then files
 * a frame for each usable entry. Every frame holds a reference to the texture, so the image
 * outlives the cache entry while a frame is in use. Names are shared across sheets: a later frame
 * replaces an earlier one of the same name.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/render/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {

std::shared_ptr<SpriteFrame> SpriteFrame::ofTexture(std::shared_ptr<Texture> texture) {
    if (!texture)
        return nullptr;
    auto f = std::make_shared<SpriteFrame>();
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    f->rect = Rect(0, 0, w, h);
    f->originalSize = Size(w, h);
    f->name = texture->name();
    // Moved last, because the size and name above are still read through this pointer.
    f->texture = std::move(texture);
    return f;
}

void SpriteFrameCache::addSpriteFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name) {
    if (frame)
        frames_[name] = std::move(frame);
}

int SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
    auto text = FileUtils::instance().getStringFromFile(plistName);
    if (!text) {
        logError("sprite sheet not found: " + plistName);
        return 0;
    }
    auto plist = parsePropertyList(*text);
    if (!plist || !plist->is_object() || !plist->contains("frames") || !(*plist)["frames"].is_object()) {
        logError("sprite sheet malformed: " + plistName);
        return 0;
    }
    // The image named in the metadata is looked up beside the list: "ui/menu.plist" gives "ui/",
    // which turns "menu.png" into "ui/menu.png".
    std::string dir;
    if (auto slash = plistName.rfind('/'); slash != std::string::npos)
        dir = plistName.substr(0, slash + 1);
    std::string image = plist->value("/metadata/textureFileName"_json_pointer, std::string());
    if (image.empty())
        image = plistName.substr(0, plistName.size() - 6) + ".png";
    auto texture = TextureCache::instance().addImage(dir + image);
    if (!texture)
        return 0;

    // A bad entry is logged and skipped while the rest still load, so the result can be lower than
    // the number of entries. Replaced names count too.
    int added = 0;
    for (const auto& [name, f] : (*plist)["frames"].items()) {
        float r[4], src[2] = {0, 0}, off[2] = {0, 0};
        if (!f.is_object() || !f.contains("frame") || !f["frame"].is_string() ||
            !parsePlistRect(f["frame"].get<std::string>(), r)) {
            logError("sprite sheet frame malformed: " + plistName + " " + name);
            continue;
        }
        if (f.value("rotated", false)) {
            logError("sprite sheet frame rotated, not supported: " + plistName + " " + name);
            continue;
        }
        if (f.contains("sourceSize") && f["sourceSize"].is_string())
            parsePlistPair(f["sourceSize"].get<std::string>(), src);
        if (f.contains("offset") && f["offset"].is_string())
            parsePlistPair(f["offset"].get<std::string>(), off);
        auto frame = std::make_shared<SpriteFrame>();
        frame->texture = texture;
        frame->rect = Rect(r[0], r[1], r[2], r[3]);
        // Without a source size the frame counts as untrimmed: "{{2,2},{30,40}}" alone gives 30 by
        // 40.
        frame->originalSize = src[0] > 0 ? Size(src[0], src[1]) : Size(r[2], r[3]);
        frame->offset = Vec2(off[0], off[1]);
        frame->name = name;
        frames_[name] = std::move(frame);
        ++added;
    }
    return added;
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A count of one means that only this map still holds the frame.
    std::erase_if(frames_, [](const auto& kv) { return kv.second.use_count() == 1; });
}

long SpriteFrameCache::referenceCount(const std::string& name) const {
    auto it = frames_.find(name);
    // Includes the cache's own reference: 1 is a frame nobody else holds, 0 an unknown name.
    return it == frames_.end() ? 0 : it->second.use_count();
}

}  // namespace engine
