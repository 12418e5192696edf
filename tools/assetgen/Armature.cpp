/*
 * Turns an ArmatureDesc into three files: a packed PNG, a property list locating each picture in
 * it, and a JSON document that refers to both. writeArmature walks the bones once to collect
 * borrowed image pointers and the matching JSON, then the movements, and has the sheet written
 * before the JSON. Inside writeSpriteSheet, pack chooses the positions and a Canvas takes the
 * pixels. The files are tied together by strings alone, so frame and file names have to be built
 * the same way wherever they appear.
 */
#include "tools/assetgen/Armature.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace {

struct Placed {
    int x, y, w, h;
};

// Shelf packing, tallest first.
std::vector<Placed> pack(const std::vector<SheetFrame>& frames, int& sheetW, int& sheetH) {
    // Empty pixels kept to the right of and below each picture, so that neighbours never touch in
    // the sheet.
    constexpr int pad = 2;
    // Sorting indices instead of frames lets out[i] stay the place of frames[i], which
    // writeSpriteSheet relies on.
    std::vector<size_t> order(frames.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return frames[a].image->h > frames[b].image->h; });
    int widest = 0, area = 0;
    for (const auto& f : frames) {
        widest = std::max(widest, f.image->w + pad);
        area += (f.image->w + pad) * (f.image->h + pad);
    }
    // Aims at a roughly square sheet with some slack. Four 62×62 pictures count as 64×64 each, so
    // area is 16384, its root 128 and the limit 167: two fit on a shelf and the sheet becomes
    // 128×128. The widest picture overrides the 2048 cap, so even that one fits on a shelf of its
    // own.
    int limit =
        std::max(widest, std::min(2048, static_cast<int>(std::sqrt(static_cast<double>(area)) * 1.3) + 1));
    std::vector<Placed> out(frames.size());
    int x = 0, y = 0, shelf = 0;
    sheetW = 1;
    for (size_t i : order) {
        const auto* s = frames[i].image;
        if (x + s->w + pad > limit) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        out[i] = {x, y, s->w, s->h};
        x += s->w + pad;
        shelf = std::max(shelf, s->h + pad);
        sheetW = std::max(sheetW, x);
    }
    // The last shelf is added here because only a wrap moves y. With no frames both sizes end up
    // as 1, which still gives a valid surface.
    sheetH = std::max(1, y + shelf);
    return out;
}

std::string rect(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," +
           std::to_string(h) + "}}";
}

// Goes character by character, so the ampersand of an entity just written is not escaped again.
// Quotes pass through unchanged, which is enough for element text but would not be for attributes.
std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

// z is the number of bones already present, so the first gets 0, the next 1, and later bones lie
// on top. The returned reference points into the vector: finish using it before adding another
// bone, which may move the elements.
BoneDesc& ArmatureDesc::bone(const std::string& boneName, SurfacePtr image, float x, float y,
                             const std::string& parent) {
    BoneDesc b;
    b.name = boneName;
    b.parent = parent;
    b.z = static_cast<int>(bones.size());
    b.x = x;
    b.y = y;
    // Ownership passes from the unique to a shared pointer with the same deleter, which keeps
    // BoneDesc copyable.
    b.image = std::shared_ptr<SDL_Surface>(image.release(), &SDL_FreeSurface);
    bones.push_back(std::move(b));
    return bones.back();
}

// The reference allows key() calls to be chained, but it is valid only until the next movement is
// added.
MovementDesc& ArmatureDesc::movement(const std::string& movementName, int duration, bool loop) {
    movements.push_back(MovementDesc{movementName, duration, loop, {}});
    return movements.back();
}

bool writeSpriteSheet(const std::vector<SheetFrame>& frames, const std::string& plistPath,
                      const std::string& pngPath) {
    int w = 0, h = 0;
    auto placed = pack(frames, w, h);
    Canvas sheet(w, h);
    for (size_t i = 0; i < frames.size(); ++i) {
        SDL_Rect dst{placed[i].x, placed[i].y, placed[i].w, placed[i].h};
        // Without blending, the blit copies colour and alpha unchanged. Blending onto the
        // transparent sheet would multiply colour by alpha: white at half alpha would arrive as
        // mid grey and leave dark fringes. Afterwards each image is set to BLEND, whatever mode it
        // had before.
        SDL_SetSurfaceBlendMode(frames[i].image, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(frames[i].image, nullptr, sheet.surface(), &dst);
        SDL_SetSurfaceBlendMode(frames[i].image, SDL_BLENDMODE_BLEND);
    }
    if (!sheet.save(pngPath)) {
        return false;
    }
    std::ofstream out(plistPath);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    for (size_t i = 0; i < frames.size(); ++i) {
        // Pictures are packed untrimmed and unrotated, hence the zero offset and a source
        // rectangle that covers the full size.
        const auto& p = placed[i];
        out << "        <key>" << xmlEscape(frames[i].name) << "</key>\n        <dict>\n"
            << "            <key>frame</key>\n            <string>" << rect(p.x, p.y, p.w, p.h)
            << "</string>\n"
            << "            <key>offset</key>\n            <string>{0,0}</string>\n"
            << "            <key>rotated</key>\n            <false/>\n"
            << "            <key>sourceColorRect</key>\n            <string>" << rect(0, 0, p.w, p.h)
            << "</string>\n"
            << "            <key>sourceSize</key>\n            <string>{" << p.w << "," << p.h
            << "}</string>\n"
            << "        </dict>\n";
    }
    out << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
        << "        <key>format</key>\n        <integer>2</integer>\n"
        << "        <key>size</key>\n        <string>{" << w << "," << h << "}</string>\n"
        << "        <key>textureFileName</key>\n        <string>"
        << xmlEscape(std::filesystem::path(pngPath).filename().string()) << "</string>\n"
        << "    </dict>\n</dict>\n</plist>\n";
    return static_cast<bool>(out);
}

bool writeArmature(const ArmatureDesc& desc, const std::string& dir) {
    using nlohmann::ordered_json;
    std::vector<SheetFrame> frames;
    // ordered_json keeps keys in the order written here. Starting from an explicit array makes an
    // armature without bones yield an empty list instead of null.
    ordered_json bones = ordered_json::array(), textures = ordered_json::array();
    for (const auto& b : desc.bones) {
        // The bare name goes to texture_data, while the plist and display_data use it with the
        // extension: bone "tile" of "Bones1" gives "Bones1_tile" and "Bones1_tile.png".
        std::string frame = desc.name + "_" + b.name;
        frames.push_back({frame + ".png", b.image.get()});
        ordered_json skin = {{"x", b.skinX}, {"y", b.skinY}, {"cX", 1}, {"cY", 1}, {"kX", 0}, {"kY", 0}};
        bones.push_back(
            {{"name", b.name},
             {"parent", b.parent},
             {"z", b.z},
             {"x", b.x},
             {"y", b.y},
             {"cX", 1},
             {"cY", 1},
             {"kX", 0},
             {"kY", 0},
             {"display_data", ordered_json::array({{{"name", frame + ".png"},
                                                    {"displayType", 0},
                                                    {"skin_data", ordered_json::array({skin})}}})}});
        textures.push_back({{"name", frame},
                            {"width", b.image->w},
                            {"height", b.image->h},
                            {"pX", 0.5},
                            {"pY", 0.5},
                            {"plistFile", ""}});
    }
    ordered_json movs = ordered_json::array();
    for (const auto& m : desc.movements) {
        ordered_json movBones = ordered_json::array();
        // Loops over the bones, not over the keys, so each movement lists the whole armature in
        // bone order. Keys stored under a name that matches no bone are not written.
        for (const auto& b : desc.bones) {
            std::vector<KeyFrame> keys;
            auto it = m.keys.find(b.name);
            if (it != m.keys.end()) {
                keys = it->second;
            }
            // A bone without keys gets one default key at frame 0, which holds it in its bind
            // pose.
            if (keys.empty()) {
                keys.push_back(KeyFrame{});
            }
            // Keys may be added in any order. The sort is not stable, so two keys of one bone
            // should not share a frame index.
            std::sort(keys.begin(), keys.end(),
                      [](const KeyFrame& a, const KeyFrame& c) { return a.fi < c.fi; });
            ordered_json fd = ordered_json::array();
            for (const auto& k : keys) {
                // Equal kX and kY give a plain rotation without skew. Alpha 0.5 becomes 128; it is
                // not clamped, so it has to lie in 0..1.
                fd.push_back({{"fi", k.fi},
                              {"dI", k.dI},
                              {"x", k.x},
                              {"y", k.y},
                              {"cX", k.cX},
                              {"cY", k.cY},
                              {"kX", k.rot},
                              {"kY", k.rot},
                              {"tweenFrame", k.tween},
                              {"color",
                               {{"a", static_cast<int>(std::lround(k.alpha * 255))},
                                {"r", 255},
                                {"g", 255},
                                {"b", 255}}}});
            }
            movBones.push_back({{"name", b.name}, {"dl", 0}, {"frame_data", fd}});
        }
        movs.push_back({{"name", m.name},
                        {"dr", m.duration},
                        {"lp", m.loop},
                        {"to", 0},
                        {"drTW", m.duration},
                        {"twE", 0},
                        {"sc", 1.0},
                        {"mov_bone_data", movBones}});
    }
    // Arrays are spelled out because the JSON library turns a braced list of string-keyed pairs
    // into an object. The two config names must match the files written just below.
    ordered_json doc = {
        {"content_scale", 1.0},
        {"armature_data",
         ordered_json::array({{{"name", desc.name}, {"strVersion", "1.6.0.0"}, {"bone_data", bones}}})},
        {"animation_data", ordered_json::array({{{"name", desc.name}, {"mov_data", movs}}})},
        {"texture_data", textures},
        {"config_file_path", ordered_json::array({desc.name + "0.plist"})},
        {"config_png_path", ordered_json::array({desc.name + "0.png"})},
    };
    std::filesystem::path base(dir);
    // The directory must already exist, as nothing here creates it. If the sheet fails, the JSON
    // is not written.
    if (!writeSpriteSheet(frames, (base / (desc.name + "0.plist")).string(),
                          (base / (desc.name + "0.png")).string())) {
        return false;
    }
    std::ofstream out(base / (desc.name + ".ExportJson"));
    // dump throws if a name is not valid UTF-8.
    out << doc.dump(1) << "\n";
    return static_cast<bool>(out);
}
