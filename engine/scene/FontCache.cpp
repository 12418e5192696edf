#include "engine/scene/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"

namespace engine {
namespace {

struct FontFile {
    const char* path;
    long face;
};

// Noto Sans CJK SC is face 2 of the collection; DejaVu keeps Latin text readable when no CJK font
// is installed.
constexpr FontFile kDefaultFonts[] = {
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0},
};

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

}  // namespace

void FontCache::Closer::operator()(TTF_Font* f) const {
    if (f && TTF_WasInit())
        TTF_CloseFont(f);
}

FontCache::FontCache() {
    if (!TTF_WasInit() && TTF_Init() != 0)
        logError(std::string("font engine failed: ") + TTF_GetError());
}

FontCache::~FontCache() {
    clear();
}

void FontCache::clear() {
    fonts_.clear();
}

TTF_Font* FontCache::get(const std::string& file, int size) {
    size = std::clamp(size, 1, 512);
    const auto key = std::make_pair(file, size);
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second.get();
    FontPtr font = file.empty() ? openDefault(size) : open(file, size);
    TTF_Font* raw = font.get();
    if (font)
        fonts_.emplace(key, std::move(font));
    return raw;
}

FontCache::FontPtr FontCache::open(const std::string& file, int size) {
    if (looksLikeFontFile(file)) {
        const std::string full = FileUtils::instance().fullPathForFilename(file);
        if (!full.empty()) {
            if (TTF_Font* f = TTF_OpenFontIndex(full.c_str(), size, 0)) {
                prepare(f);
                return FontPtr(f);
            }
        }
    }
    if (reported_.insert(file).second)
        logInfo("font not found: " + file + ", using the default font");
    return openDefault(size);
}

FontCache::FontPtr FontCache::openDefault(int size) {
    for (const auto& candidate : kDefaultFonts) {
        if (TTF_Font* f = TTF_OpenFontIndex(candidate.path, size, candidate.face)) {
            prepare(f);
            return FontPtr(f);
        }
    }
    if (reported_.insert("").second)
        logError("no default font could be opened");
    return nullptr;
}

}  // namespace engine
