/*
 * Opens font faces on demand and turns UTF-8 strings into RGBA surfaces. Text faces live in a
 * cache keyed by size and weight that text() and fitSize() share through font(), while emoji()
 * uses one face opened in the constructor. Those three public calls hold the mutex for their whole
 * SDL_ttf work; lines() takes no lock itself, because it draws through text() and the mutex is not
 * recursive. Failed drawing yields a null surface, so callers test the result.
 */
#include "tools/assetgen/Fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

namespace {

constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr const char* kBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr const char* kRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kFallback = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kSimplifiedChinese = 2;  // face index of the SC face in the Noto CJK collections

SDL_Color sdl(Color c) {
    // Out-of-range channels are clamped before scaling; 0.5 gives 127.5, which rounds to 128.
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Takes ownership of the surface and frees it even when the conversion fails, so callers must not
// touch it afterwards.
SurfacePtr wrap(SDL_Surface* s) {
    if (!s) {
        return {nullptr, &SDL_FreeSurface};
    }
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return {c, &SDL_FreeSurface};
}

}  // namespace

Fonts::Fonts() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        std::fprintf(stderr, "assetgen: TTF_Init failed: %s\n", TTF_GetError());
        return;
    }
    emoji_ = TTF_OpenFont(kEmojiFont, 109);  // 109 is the colour bitmap strike
    if (!emoji_) {
        std::fprintf(stderr, "assetgen: no colour emoji font (%s); cards use drawn art\n", TTF_GetError());
    }
    // Opening one bold face probes for usable text fonts; a missing emoji face leaves ok_
    // unaffected.
    ok_ = font(24, true) != nullptr;
}

Fonts::~Fonts() {
    for (auto& [key, f] : fonts_) {
        TTF_CloseFont(f);
    }
    if (emoji_) {
        TTF_CloseFont(emoji_);
    }
}

// Callers hold the mutex, except the constructor, whose object no other thread can see yet.
TTF_Font* Fonts::font(int size, bool bold) {
    auto key = std::make_tuple(size, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        return it->second;
    }
    const char* file = bold ? kBold : kRegular;
    TTF_Font* f = std::filesystem::exists(file) ? TTF_OpenFontIndex(file, size, kSimplifiedChinese) : nullptr;
    if (!f) {
        // The fallback is the same file for both weights, so bold may look regular here.
        f = TTF_OpenFont(kFallback, size);
    }
    if (!f) {
        std::fprintf(stderr, "assetgen: no CJK font: %s\n", TTF_GetError());
        return nullptr;
    }
    // Only opened faces are stored, so the destructor can close every entry and a failed size is
    // tried again next time.
    fonts_[key] = f;
    return f;
}

SurfacePtr Fonts::text(const std::string& utf8, int size, Color color, int outline, Color outlineColor,
                       bool bold) {
    std::lock_guard lock(mutex_);
    TTF_Font* f = font(size, bold);
    if (!f || utf8.empty()) {
        return {nullptr, &SDL_FreeSurface};
    }
    TTF_SetFontOutline(f, 0);
    SurfacePtr fill = wrap(TTF_RenderUTF8_Blended(f, utf8.c_str(), sdl(color)));
    if (outline <= 0 || !fill) {
        return fill;
    }
    TTF_SetFontOutline(f, outline);
    SurfacePtr border = wrap(TTF_RenderUTF8_Blended(f, utf8.c_str(), sdl(outlineColor)));
    // The outline is state of the cached face, so it goes back to 0 for the next fitSize()
    // measurement.
    TTF_SetFontOutline(f, 0);
    if (!border) {
        return fill;
    }
    // The border extends past the fill by the outline on each side, so with an outline of 3 the
    // fill sits at (3, 3).
    Canvas c(std::move(border));
    c.blit(fill.get(), static_cast<float>(outline), static_cast<float>(outline), static_cast<float>(fill->w),
           static_cast<float>(fill->h));
    return c.release();
}

SurfacePtr Fonts::lines(const std::string& utf8, int size, Color color, int outline, Color outlineColor,
                        int gap, bool bold) {
    std::vector<SurfacePtr> rows;
    std::stringstream in(utf8);
    std::string line;
    int w = 1, h = 0;
    while (std::getline(in, line, '\n')) {
        // A blank line becomes a transparent row of the font size, as text() returns null for an
        // empty string.
        SurfacePtr s =
            line.empty() ? makeSurface(1, size) : text(line, size, color, outline, outlineColor, bold);
        if (!s) {
            continue;
        }
        w = std::max(w, s->w);
        // The gap counts only between rows: two rows of 40 with a gap of 4 make 84.
        h += s->h + (rows.empty() ? 0 : gap);
        rows.push_back(std::move(s));
    }
    Canvas c(w, std::max(1, h));
    int y = 0;
    for (auto& r : rows) {
        c.blit(r.get(), static_cast<float>((w - r->w) / 2), static_cast<float>(y), static_cast<float>(r->w),
               static_cast<float>(r->h));
        y += r->h + gap;
    }
    return c.release();
}

int Fonts::fitSize(const std::string& utf8, int maxSize, int maxWidth, bool bold) {
    std::lock_guard lock(mutex_);
    for (int size = maxSize; size > 8; size -= 2) {
        TTF_Font* f = font(size, bold);
        int w = 0, h = 0;
        if (f && TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0 && w <= maxWidth) {
            return size;
        }
    }
    // 8 is returned without measuring, so the text may still be wider than maxWidth.
    return 8;
}

SurfacePtr Fonts::emoji(const std::string& utf8) {
    std::lock_guard lock(mutex_);
    if (!emoji_ || utf8.empty()) {
        return {nullptr, &SDL_FreeSurface};
    }
    // The first code point must be in the font.
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    Uint32 cp = p[0];
    if (cp >= 0xF0 && utf8.size() >= 4) {
        // For example, the bytes F0 9F 90 BE give 0x1F43E; the size checks keep the reads inside
        // the string.
        cp = ((p[0] & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
    } else if (cp >= 0xE0 && utf8.size() >= 3) {
        cp = ((p[0] & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    }
    if (!TTF_GlyphIsProvided32(emoji_, cp)) {
        return {nullptr, &SDL_FreeSurface};
    }
    SurfacePtr s = wrap(TTF_RenderUTF8_Blended(emoji_, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    // A sequence the font cannot join comes out as several glyphs side by side.
    if (!s || s->w > s->h * 3 / 2) {
        return {nullptr, &SDL_FreeSurface};
    }
    return s;
}
