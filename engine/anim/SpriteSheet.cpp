/*
 * Turns a property list into a table of named frames plus the resource name of the texture they
 * are cut from, without opening that texture. load() fetches the text and hands it to parse(),
 * which gives up only when there is no "frames" dictionary. A single unusable frame is logged and
 * left out while the rest still load, so callers must expect frame() to return null.
 */
#include "engine/anim/SpriteSheet.h"

#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/render/PropertyList.h"

namespace engine {
namespace {

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    // The slash is kept, so the image name can be appended directly; a bare file name gives an
    // empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool readPair(const nlohmann::ordered_json& dict, const char* key, float out[2]) {
    auto it = dict.find(key);
    return it != dict.end() && it->is_string() && parsePlistPair(it->get<std::string>(), out);
}

}  // namespace

std::optional<SpriteSheet> SpriteSheet::load(const std::string& plistName) {
    auto text = FileUtils::instance().getStringFromFile(plistName);
    if (!text) {
        logError("sprite sheet not found: " + plistName);
        return std::nullopt;
    }
    return parse(*text, plistName);
}

std::optional<SpriteSheet> SpriteSheet::parse(std::string_view xml, const std::string& plistName) {
    auto plist = parsePropertyList(xml);
    if (!plist || !plist->is_object() || !plist->contains("frames") || !(*plist)["frames"].is_object()) {
        logError("sprite sheet malformed (no frames dict): " + plistName);
        return std::nullopt;
    }
    SpriteSheet sheet;
    std::string image;
    if (auto meta = plist->find("metadata"); meta != plist->end() && meta->is_object()) {
        if (auto t = meta->find("textureFileName"); t != meta->end() && t->is_string())
            image = t->get<std::string>();
    }
    if (image.empty()) {
        // The packers name the image after the sheet when the metadata does not say.
        const std::string base = plistName.substr(plistName.rfind('/') + 1);
        // For "ani/BonesA0.plist" the base is "BonesA0.plist" and the image "BonesA0.png", which
        // becomes "ani/BonesA0.png" below. Without a slash, rfind's npos plus one wraps to 0 and
        // keeps the whole name.
        image = base.substr(0, base.rfind('.')) + ".png";
    }
    sheet.textureName_ = folderOf(plistName) + image;

    for (const auto& [name, f] : (*plist)["frames"].items()) {
        float r[4];
        // The order of these tests matters: r is filled by parsePlistRect, so its width and height
        // are read only after that succeeds.
        if (!f.is_object() || !f.contains("frame") || !f["frame"].is_string() ||
            !parsePlistRect(f["frame"].get<std::string>(), r) || r[2] < 0 || r[3] < 0) {
            logError("sprite sheet frame malformed: " + plistName + " " + name);
            continue;
        }
        if (auto rot = f.find("rotated"); rot != f.end() && rot->is_boolean() && rot->get<bool>()) {
            logError("sprite sheet frame rotated, not supported: " + plistName + " " + name);
            continue;
        }
        SheetFrame frame;
        frame.rect = Rect(r[0], r[1], r[2], r[3]);
        float pair[2];
        // A frame without a readable sourceSize counts as untrimmed and takes the size of its own
        // rect; without an offset it keeps the default one.
        frame.sourceSize = readPair(f, "sourceSize", pair) ? Size(pair[0], pair[1]) : Size(r[2], r[3]);
        if (readPair(f, "offset", pair))
            frame.offset = Vec2(pair[0], pair[1]);
        sheet.frames_[name] = frame;
    }
    return sheet;
}

const SheetFrame* SpriteSheet::frame(const std::string& name) const {
    auto it = frames_.find(name);
    // The pointer leads into this sheet's own map, so it must not outlive the sheet.
    return it == frames_.end() ? nullptr : &it->second;
}

}  // namespace engine
