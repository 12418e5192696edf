#pragma once
// Text and colour emoji drawn to surfaces. SDL_ttf shares one FreeType library, so every call is
// serialised by a lock; the generator's threads spend most of their time elsewhere.
//
//   Fonts fonts;
//   auto word = fonts.text("apple", 48, Color::hex(0x333333), 3, Color::hex(0xffffff));
#include <SDL2/SDL_ttf.h>

#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "tools/assetgen/Canvas.h"

class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    [[nodiscard]] bool ok() const { return ok_; }

    // One line in the rounded CJK face (Latin letters included). A positive `outline` draws a
    // border of that many pixels in `outlineColor` around the glyphs.
    [[nodiscard]] SurfacePtr text(const std::string& utf8, int size, Color color, int outline = 0,
                                  Color outlineColor = {}, bool bold = true);
    // Lines split at '\n', each centred.
    [[nodiscard]] SurfacePtr lines(const std::string& utf8, int size, Color color, int outline = 0,
                                   Color outlineColor = {}, int gap = 4, bool bold = true);
    // The largest size from `maxSize` down that fits `maxWidth`.
    [[nodiscard]] int fitSize(const std::string& utf8, int maxSize, int maxWidth, bool bold = true);
    // One emoji (a single glyph, ZWJ sequences included) at the font's bitmap size; null when the
    // font does not have it.
    [[nodiscard]] SurfacePtr emoji(const std::string& utf8);

private:
    TTF_Font* font(int size, bool bold);

    std::mutex mutex_;
    std::map<std::tuple<int, bool>, TTF_Font*> fonts_;
    TTF_Font* emoji_ = nullptr;
    bool ok_ = false;
};
