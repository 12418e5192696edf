#pragma once
// The frames of a packer's sprite sheet (plist format 2), read as plain data; the texture is
// loaded only when something draws, so the data can be read without a renderer.
//
//   auto sheet = SpriteSheet::load("ani/BonesA0.plist");
//   if (sheet) if (auto* f = sheet->frame("word_1.png")) use(f->rect);
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Types.h"

namespace engine {

struct SheetFrame {
    Rect rect;        // pixels in the sheet, top-left origin
    Size sourceSize;  // untrimmed size
    Vec2 offset;      // trim offset
};

class SpriteSheet {
public:
    // Reads a sheet through the search paths; nothing, with a log line, when missing or malformed.
    static std::optional<SpriteSheet> load(const std::string& plistName);
    // `plistName` names the sheet in log lines and locates its texture.
    static std::optional<SpriteSheet> parse(std::string_view xml, const std::string& plistName);

    [[nodiscard]] const SheetFrame* frame(const std::string& name) const;
    [[nodiscard]] const std::map<std::string, SheetFrame>& frames() const { return frames_; }
    // The texture's resource name, beside the plist.
    [[nodiscard]] const std::string& textureName() const { return textureName_; }

private:
    std::map<std::string, SheetFrame> frames_;
    std::string textureName_;
};

}  // namespace engine
