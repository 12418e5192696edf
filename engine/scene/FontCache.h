#pragma once
// Open fonts by file and size, shared by every label. A name that is no readable font file (a
// system font name such as "Microsoft Yahei", or a missing file) logs once and falls back to the
// default CJK font, so text always shows.
//
//   TTF_Font* f = FontCache::instance().get("", 24);  // the default font
//   int w = Label::measureTextWidth("你好", "", 24);
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/base/Module.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache : public Module<FontCache> {
public:
    static constexpr int kDefaultSize = 24;

    static std::unique_ptr<FontCache> createDefault() { return std::make_unique<FontCache>(); }
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font for a file (empty = default) at a pixel size; nullptr only when no font at all loads.
    [[nodiscard]] TTF_Font* get(const std::string& file, int size);
    [[nodiscard]] size_t size() const { return fonts_.size(); }
    void clear();

private:
    struct Closer {
        void operator()(TTF_Font* f) const;
    };
    using FontPtr = std::unique_ptr<TTF_Font, Closer>;

    FontPtr open(const std::string& file, int size);
    FontPtr openDefault(int size);

    std::map<std::pair<std::string, int>, FontPtr> fonts_;
    std::set<std::string> reported_;
};

}  // namespace engine
