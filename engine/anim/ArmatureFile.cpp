/*
 * Reads an armature export from JSON into plain data and loads the sprite sheets it names. Small
 * typed readers fetch one key each: an optional value that is absent or null gives a fallback, a
 * wrong kind throws Malformed. parse() catches that in one place and returns null, so callers get
 * a whole file or none. load() adds the disk work around it, text before and sheets after. The
 * lookups return pointers into the file's maps, so a caller must keep the file alive while using
 * them.
 */
#include "engine/anim/ArmatureFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// A value of the wrong kind makes the whole file malformed: a half-read armature would draw
// garbage, so the reader refuses it instead.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Works in double so that number() and whole() can check the range before they narrow the value.
double real(const Json& j, const char* key, double fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return fallback;
    if (!it->is_number())
        throw Malformed(std::string("\"") + key + "\" is not a number");
    return it->get<double>();
}

float number(const Json& j, const char* key, float fallback) {
    const double d = real(j, key, fallback);
    // A float cannot hold it: the cast would be undefined.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
        throw Malformed(std::string("\"") + key + "\" is out of range");
    return static_cast<float>(d);
}

// Frame counts, indices, draw orders and kinds: whole numbers, held to ±2^24 (exact as floats, and
// far from overflowing an int in the sums of frames). A fraction is cut towards zero.
int whole(const Json& j, const char* key, double fallback) {
    constexpr double kLimit = 1 << 24;
    // Clamping comes before the cast: 1e12 becomes 16777216 instead of an undefined conversion,
    // and 3.7 becomes 3.
    return static_cast<int>(std::clamp(real(j, key, fallback), -kLimit, kLimit));
}

// Takes numbers as well as booleans, any value but 0 counting as true.
bool flag(const Json& j, const char* key, bool fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return fallback;
    if (it->is_boolean())
        return it->get<bool>();
    if (it->is_number())
        return it->get<double>() != 0;
    throw Malformed(std::string("\"") + key + "\" is not a flag");
}

// An optional key may be absent or null and gives an empty string; a required one must hold a
// string, though that string may be empty.
std::string text(const Json& j, const char* key, bool required) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string())
        return it->get<std::string>();
    if (required || (it != j.end() && !it->is_null()))
        throw Malformed(std::string("\"") + key + "\" missing or not a string");
    return {};
}

const Json& list(const Json& j, const char* key, bool required) {
    // Static because a reference to it is returned, and callers loop over it after this function
    // has ended.
    static const Json empty = Json::array();
    auto it = j.find(key);
    if (it != j.end() && it->is_array())
        return *it;
    if (required || (it != j.end() && !it->is_null()))
        throw Malformed(std::string("\"") + key + "\" missing or not a list");
    return empty;
}

// A lookup by key in a value that is not an object finds nothing, so without this check an entry
// such as 5 could pass as one made of defaults. It returns its argument so that it can wrap the
// first read.
const Json& object(const Json& j) {
    if (!j.is_object())
        throw Malformed("an entry is not an object");
    return j;
}

// The values are passed by position, so their order must match the fields of BoneTransform. cX and
// cY fall back on 1, the others on 0.
BoneTransform transform(const Json& j) {
    return {number(j, "x", 0),  number(j, "y", 0),  number(j, "cX", 1),
            number(j, "cY", 1), number(j, "kX", 0), number(j, "kY", 0)};
}

std::uint8_t channel(const Json& j, const char* key) {
    // Clamps before narrowing, so 300 gives 255 and -5 gives 0 rather than wrapping round. A
    // missing channel counts as full.
    return static_cast<std::uint8_t>(std::clamp(number(j, key, 255), 0.0f, 255.0f));
}

BoneData readBone(const Json& j) {
    BoneData bone;
    bone.name = text(j, "name", true);
    bone.parent = text(j, "parent", false);
    bone.z = whole(j, "z", 0);
    bone.bind = transform(j);
    for (const auto& d : list(j, "display_data", false)) {
        DisplayData display;
        // object(d) checks the entry here, before the lines below read from it.
        display.name = text(object(d), "name", false);
        display.displayType = whole(d, "displayType", 0);
        const auto& skins = list(d, "skin_data", false);
        // Only the first skin is used; without one the display keeps its default transform.
        if (!skins.empty())
            display.skin = transform(object(skins[0]));
        bone.displays.push_back(std::move(display));
    }
    return bone;
}

FrameData readFrame(const Json& j) {
    FrameData f;
    // Negative indices are raised to 0, so sorted frames never start before the movement does.
    f.frameIndex = std::max(0, whole(j, "fi", 0));
    f.displayIndex = whole(j, "dI", 0);
    f.offset = transform(j);
    f.tween = flag(j, "tweenFrame", true);
    // Without a colour the frame keeps the default of FrameData. The check on the next line
    // matters because a number or list here would otherwise read as full white.
    if (auto c = j.find("color"); c != j.end() && !c->is_null()) {
        object(*c);
        f.color = {channel(*c, "r"), channel(*c, "g"), channel(*c, "b"), channel(*c, "a")};
    }
    return f;
}

MovementData readMovement(const Json& j, const std::string& fileName) {
    MovementData m;
    m.name = text(j, "name", true);
    m.duration = whole(j, "dr", 0);
    if (m.duration < 1) {
        // A movement must take time, or a loop would never leave its frame.
        logError("armature movement without length, taken as 1 frame: " + fileName + " " + m.name);
        m.duration = 1;
    }
    m.loop = flag(j, "lp", false);
    m.speedScale = number(j, "sc", 1);
    // Written as a negated test so that NaN fails it too. A speed of 0 would hold the play head
    // still and the movement would never end.
    if (!(m.speedScale > 0) || !std::isfinite(m.speedScale)) {
        logError("armature movement speed not positive, taken as 1: " + fileName + " " + m.name);
        m.speedScale = 1;
    }
    m.durationTo = whole(j, "to", 0);
    // Falls back on the duration as corrected above, so this must come after that step.
    m.durationTween = whole(j, "drTW", m.duration);
    m.tweenEasing = whole(j, "twE", 0);
    for (const auto& b : list(j, "mov_bone_data", false)) {
        MovementBoneData bone;
        bone.name = text(object(b), "name", true);
        bone.delay = number(b, "dl", 0);
        for (const auto& f : list(b, "frame_data", false))
            bone.frames.push_back(readFrame(object(f)));
        // Puts the frames in time order whatever the file's order; those with the same index keep
        // their places relative to each other.
        std::stable_sort(bone.frames.begin(), bone.frames.end(),
                         [](const FrameData& a, const FrameData& c) { return a.frameIndex < c.frameIndex; });
        m.bones.push_back(std::move(bone));
    }
    return m;
}

// Keeps the slash, so a file name can be appended directly: "ani/Login.ExportJson" gives "ani/",
// and a bare file name gives an empty string.
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// "word_1.png" becomes "word_1". A name that is only ".png" stays whole, so stripping never yields
// an empty key.
std::string withoutPng(const std::string& name) {
    return name.size() > 4 && name.ends_with(".png") ? name.substr(0, name.size() - 4) : name;
}

}  // namespace

std::shared_ptr<const ArmatureFile> ArmatureFile::load(const std::string& fileName) {
    auto text = FileUtils::instance().getStringFromFile(fileName);
    if (!text) {
        logError("armature file not found: " + fileName);
        return nullptr;
    }
    // parse() logs its own reason, so a null needs no further message here.
    auto file = parse(*text, fileName);
    if (!file)
        return nullptr;
    // A sheet that does not load is left out and the file is still returned; its images may yet be
    // found in the sprite frame cache.
    for (const auto& path : file->sheetPaths())
        if (auto sheet = SpriteSheet::load(path))
            file->addSheet(std::move(*sheet));
    return file;
}

std::shared_ptr<ArmatureFile> ArmatureFile::parse(std::string_view json, const std::string& fileName) {
    // The last argument turns exceptions off for syntax errors, which come back as a discarded
    // value instead.
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        logError("armature file malformed (not a JSON object): " + fileName);
        return nullptr;
    }
    auto file = std::make_shared<ArmatureFile>();
    file->fileName_ = fileName;
    try {
        file->contentScale_ = number(root, "content_scale", 1);
        for (const auto& a : list(root, "armature_data", true)) {
            ArmatureData armature;
            armature.name = text(object(a), "name", true);
            for (const auto& b : list(a, "bone_data", true))
                armature.bones.push_back(readBone(object(b)));
            // std::move is only a cast, so the name is still intact when it is read as the key. A
            // second armature of the same name replaces the first.
            file->armatures_[armature.name] = std::move(armature);
        }
        for (const auto& a : list(root, "animation_data", false)) {
            AnimationData animation;
            animation.name = text(object(a), "name", true);
            for (const auto& m : list(a, "mov_data", false))
                animation.movements.push_back(readMovement(object(m), fileName));
            file->animations_[animation.name] = std::move(animation);
        }
        for (const auto& t : list(root, "texture_data", false)) {
            TextureData texture;
            // Stored without the extension, and texture() strips its argument the same way, so
            // "word_1" and "word_1.png" meet in one entry.
            texture.name = withoutPng(text(object(t), "name", true));
            texture.width = number(t, "width", 0);
            texture.height = number(t, "height", 0);
            texture.pivotX = number(t, "pX", 0.5f);
            texture.pivotY = number(t, "pY", 0.5f);
            file->textures_[texture.name] = texture;
        }
        for (const auto& p : list(root, "config_file_path", false)) {
            if (!p.is_string())
                throw Malformed("\"config_file_path\" holds a value that is not a path");
            // Paths count from the armature file's own folder: "Login0.plist" named in
            // "ani/Login.ExportJson" becomes "ani/Login0.plist".
            file->sheetPaths_.push_back(folderOf(fileName) + p.get<std::string>());
        }
    } catch (const std::exception& e) {
        logError("armature file malformed: " + fileName + ": " + e.what());
        return nullptr;
    }
    // An empty armature list passes the readers above, so it is refused here.
    if (file->armatures_.empty()) {
        logError("armature file holds no armature: " + fileName);
        return nullptr;
    }
    return file;
}

const ArmatureData* ArmatureFile::armature(const std::string& name) const {
    auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : &it->second;
}

const AnimationData* ArmatureFile::animation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

const TextureData* ArmatureFile::texture(const std::string& displayName) const {
    auto it = textures_.find(withoutPng(displayName));
    return it == textures_.end() ? nullptr : &it->second;
}

}  // namespace engine
