/*
 * Turns a requested font name and size into an open TTF_Font, sharing one handle per face and
 * size. get() resolves the name, falls back through defaults_ and remembers the answer; open() is
 * where handles are created and stored. getFor() adds a check by draws(), which renders characters
 * and looks for visible pixels. faces_ owns the handles, while names_ and faceOf_ only point at
 * them, so handles given out are valid until clear() or destruction.
 */
#include "engine/scene/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/scene/Utf8.h"

namespace engine {
namespace {

// A name without one of these endings, such as "Microsoft Yahei", never reaches the file lookup
// and goes straight to the defaults.
bool looksLikeFontFile(const std::string& name) {
    const auto ext = std::filesystem::path(name).extension().string();
    return ext == ".ttf" || ext == ".ttc" || ext == ".otf" || ext == ".TTF" || ext == ".OTF";
}

void prepare(TTF_Font* font) {
    // Fixed hinting and kerning: the same text gives the same pixels on every run.
    TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
    TTF_SetFontKerning(font, 1);
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    TTF_SetFontOutline(font, 0);
}

// Characters that rightly draw no ink: spaces, controls, joiners and selectors.
bool blank(char32_t c) {
    // draws() skips these characters; otherwise a plain space, which renders nothing, would make a
    // sound face look damaged.
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x115F || c == 0x1160 ||
           (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) ||
           c == 0x3000 || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
           c >= 0xE0000;
}

// A null surface counts as no ink, so a glyph that fails to render is treated like an empty one.
// Rows are stepped by pitch because a surface may pad them beyond its width.
bool hasInk(SDL_Surface* s) {
    if (!s || s->format->BytesPerPixel != 4)
        return false;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] & s->format->Amask)
                return true;
    }
    return false;
}

std::string describe(char32_t c) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

}  // namespace

std::vector<FontFace> FontCache::systemFaces() {
    return {
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0},
    };
}

void FontCache::Closer::operator()(TTF_Font* f) const {
    // TTF_Quit takes down the library state a font depends on, so after it a handle must not be
    // closed any more.
    if (f && TTF_WasInit())
        TTF_CloseFont(f);
}

FontCache::FontCache(std::vector<FontFace> defaults) : defaults_(std::move(defaults)) {
    // Failure is logged but not fatal: later opens then fail too, and get() returns nullptr.
    if (!TTF_WasInit() && TTF_Init() != 0)
        logError(std::string("font engine failed: ") + TTF_GetError());
}

FontCache::~FontCache() {
    clear();
}

// The maps of raw pointers go before faces_ closes the fonts. Forgetting unopenable_ lets a font
// that has since been installed be tried again, while reported_ is kept so that messages are not
// repeated.
void FontCache::clear() {
    names_.clear();
    faceOf_.clear();
    faces_.clear();
    unopenable_.clear();
    inked_.clear();
}

TTF_Font* FontCache::open(const FontFace& face, int size) {
    const auto key = std::make_pair(face, size);
    if (auto it = faces_.find(key); it != faces_.end())
        return it->second.get();
    // Failure is remembered per face, not per size: one failed open stops further disk access for
    // that face until clear().
    if (unopenable_.count(face))
        return nullptr;
    TTF_Font* f = TTF_OpenFontIndex(face.path.c_str(), size, face.index);
    if (!f) {
        unopenable_.insert(face);
        // A missing file is an uninstalled font; one that is there and does not open is damaged.
        std::error_code ec;
        if (std::filesystem::exists(face.path, ec))
            logError("font cannot be opened: " + face.path + " (" + TTF_GetError() + ")");
        return nullptr;
    }
    prepare(f);
    faces_.emplace(key, FontPtr(f));
    // Lets getFor() find out which face a handle from get() really is, since a fallback may have
    // replaced the requested file.
    faceOf_.emplace(f, face);
    return f;
}

TTF_Font* FontCache::get(const std::string& file, int size) {
    // Clamped before the key is built, so sizes 600 and 512 share one entry.
    size = std::clamp(size, 1, 512);
    const auto key = std::make_pair(file, size);
    if (auto it = names_.find(key); it != names_.end())
        return it->second;
    TTF_Font* font = nullptr;
    if (!file.empty()) {
        const std::string full =
            looksLikeFontFile(file) ? FileUtils::instance().fullPathForFilename(file) : "";
        if (!full.empty())
            font = open({full, 0}, size);
        if (!font && reported_.insert(file).second)
            logInfo("font not found: " + file + ", using the default font");
    }
    for (size_t i = 0; !font && i < defaults_.size(); ++i)
        font = open(defaults_[i], size);
    if (!font) {
        if (reported_.insert("").second)
            logError("no default font could be opened");
        return nullptr;
    }
    // A name that fell back is stored too, so the next request for it at this size skips the file
    // search. Failure is not stored here.
    names_.emplace(key, font);
    return font;
}

bool FontCache::draws(const FontFace& face, std::string_view text, char32_t& missing) {
    // Judged once per character and face, at one size: damage to glyph data spares no size.
    TTF_Font* probe = open(face, kDefaultSize);
    if (!probe)
        return false;
    auto& seen = inked_[face];
    bool all = true;
    // The visitor cannot stop the loop, so after the first failure the remaining characters are
    // passed over. Results stay in inked_, so a character is rendered at most once per face.
    utf8::forEachChar(text, [&](char32_t c, size_t, size_t) {
        if (!all || blank(c))
            return;
        auto it = seen.find(c);
        if (it == seen.end()) {
            bool shows = true;  // a character the face does not claim is not its fault
            if (TTF_GlyphIsProvided32(probe, c)) {
                SDL_Surface* s = TTF_RenderGlyph32_Blended(probe, c, SDL_Color{255, 255, 255, 255});
                shows = hasInk(s);
                SDL_FreeSurface(s);
            }
            it = seen.emplace(c, shows).first;
        }
        if (!it->second) {
            all = false;
            missing = c;
        }
    });
    return all;
}

TTF_Font* FontCache::getFor(const std::string& file, int size, std::string_view text) {
    TTF_Font* primary = get(file, size);
    if (!primary)
        return nullptr;
    // at() cannot throw here: get() returns only handles that came from open(), which records each
    // one.
    const FontFace face = faceOf_.at(primary);
    char32_t missing = 0;
    if (draws(face, text, missing))
        return primary;
    // open() does not clamp, so this must match get() for the replacement to have the same size.
    size = std::clamp(size, 1, 512);
    for (const FontFace& other : defaults_) {
        char32_t unused = 0;
        if (other == face)
            continue;
        TTF_Font* f = open(other, size);
        if (f && draws(other, text, unused)) {
            // The "ink:" prefix keeps these entries apart from the file names that get() puts in
            // the same set.
            if (reported_.insert("ink:" + face.path).second)
                logError("font " + face.path + " draws nothing for " + describe(missing) +
                         ", which it claims (damaged glyphs?): using " + other.path);
            return f;
        }
    }
    if (reported_.insert("ink:" + face.path).second)
        logError("font " + face.path + " draws nothing for " + describe(missing) +
                 ", which it claims (damaged glyphs?), and no other font draws the text");
    // An imperfect font is still better than none: the text's other characters can show.
    return primary;
}

}  // namespace engine
