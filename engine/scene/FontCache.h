#pragma once
// Open fonts by file and size, shared by every label. A name that is no readable font file (a
// system font name such as "Microsoft Yahei", or a missing file) logs once and falls back to the
// default CJK font, so text always shows. A face whose glyphs for a text render nothing although
// it claims them (damaged glyph data) logs once and gives way to the next default font.
//
//   TTF_Font* f = FontCache::instance().get("", 24);  // the default font
//   TTF_Font* g = FontCache::instance().getFor("", 24, "你好");  // one that draws 你好
//   int w = Label::measureTextWidth("你好", "", 24);
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/Module.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// A face of a font file (a collection holds several).
struct FontFace {
    std::string path;
    long index = 0;
    bool operator<(const FontFace& o) const { return std::tie(path, index) < std::tie(o.path, o.index); }
    bool operator==(const FontFace& o) const = default;
};

class FontCache : public Module<FontCache> {
public:
    static constexpr int kDefaultSize = 24;
    // Noto Sans CJK SC (face 2 of its collection), then WenQuanYi Micro Hei; DejaVu keeps Latin text
    // readable when no CJK font is installed.
    static std::vector<FontFace> systemFaces();

    static std::unique_ptr<FontCache> createDefault() { return std::make_unique<FontCache>(); }
    // The default font is the first of `defaults` that opens; the rest are its fallbacks.
    explicit FontCache(std::vector<FontFace> defaults = systemFaces());
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font for a file (empty = default) at a pixel size; nullptr only when no font at all loads.
    [[nodiscard]] TTF_Font* get(const std::string& file, int size);
    // The same, unless that face renders nothing for a character of `text` that it claims: then the
    // first default face that draws the text (or the asked-for one when none does).
    [[nodiscard]] TTF_Font* getFor(const std::string& file, int size, std::string_view text);
    [[nodiscard]] size_t size() const { return names_.size(); }
    void clear();

private:
    struct Closer {
        void operator()(TTF_Font* f) const;
    };
    using FontPtr = std::unique_ptr<TTF_Font, Closer>;

    TTF_Font* open(const FontFace& face, int size);
    // Whether every character of `text` that the face claims shows ink; else `missing` is one that does not.
    [[nodiscard]] bool draws(const FontFace& face, std::string_view text, char32_t& missing);

    std::vector<FontFace> defaults_;
    std::map<std::pair<FontFace, int>, FontPtr> faces_;
    std::map<std::pair<std::string, int>, TTF_Font*> names_;  // by the name asked for
    std::map<TTF_Font*, FontFace> faceOf_;
    std::set<FontFace> unopenable_;
    std::map<FontFace, std::map<char32_t, bool>> inked_;  // per face: does a claimed glyph show
    std::set<std::string> reported_;
};

}  // namespace engine
