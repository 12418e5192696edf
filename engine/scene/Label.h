#pragma once
// A text in a font at a size: one line, lines split at '\n', or wrapped in a box (Chinese wraps
// between any two characters, Latin between words). Glyphs are drawn white and tinted by the node
// colour, so a colour change costs nothing; the texture is redrawn only when the text, font, size,
// box, alignment or the screen's pixel density changed. A missing font falls back to the default
// CJK font. Layout is in design units; the glyphs are drawn at the screen's pixel density.
//
//   auto l = Label::create("你好", "", 30, {200, 0}, TextHAlignment::CENTER);
//   l->setColor({255, 0, 0});
//   float w = Label::measureTextWidth("abc", "", 24);
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/FontCache.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// One laid-out line: x and y (its top) in design units from the label's top-left corner.
struct LabelLine {
    std::string text;
    float x = 0;
    float y = 0;
    float width = 0;
};

class Label : public Node {
public:
    static std::unique_ptr<Label> create(const std::string& text = {}, const std::string& font = {},
                                         float size = FontCache::kDefaultSize, Size dimensions = {},
                                         TextHAlignment h = TextHAlignment::LEFT,
                                         TextVAlignment v = TextVAlignment::TOP);
    static std::unique_ptr<Label> createWithSystemFont(const std::string& text, const std::string& font,
                                                       float size, Size dimensions = {},
                                                       TextHAlignment h = TextHAlignment::LEFT,
                                                       TextVAlignment v = TextVAlignment::TOP) {
        return create(text, font, size, dimensions, h, v);
    }
    static std::unique_ptr<Label> createWithTTF(const std::string& text, const std::string& fontFile,
                                                float size, Size dimensions = {},
                                                TextHAlignment h = TextHAlignment::LEFT,
                                                TextVAlignment v = TextVAlignment::TOP) {
        return create(text, fontFile, size, dimensions, h, v);
    }
    // The width of a text drawn on one line (line breaks ignored), in design units.
    [[nodiscard]] static float measureTextWidth(const std::string& text, const std::string& font, float size);

    Label();
    ~Label() override;

    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return text_; }
    void setSystemFontName(const std::string& font);
    [[nodiscard]] const std::string& getSystemFontName() const { return font_; }
    void setSystemFontSize(float size);
    [[nodiscard]] float getSystemFontSize() const { return size_; }
    // The text colour is the node colour (alpha is not used; opacity stays the node's).
    void setTextColor(Color4B c) { setColor({c.r, c.g, c.b}); }

    // The box; a zero width or height fits the text along that axis.
    void setDimensions(float width, float height);
    [[nodiscard]] Size getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(hAlign_, v); }
    [[nodiscard]] TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    [[nodiscard]] TextVAlignment getVerticalAlignment() const { return vAlign_; }

    [[nodiscard]] const std::vector<LabelLine>& getLines() const { return lines_; }
    [[nodiscard]] float getLineHeight() const { return lineHeight_; }
    // The texture of the current text, drawn now if needed; nullptr for an empty text.
    [[nodiscard]] std::shared_ptr<Texture> getTexture();

protected:
    void draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) override;

private:
    void relayout();
    void renderTexture();
    [[nodiscard]] int pixelX(const LabelLine& line, int glyphsWidth, float k) const;
    [[nodiscard]] static float currentPixelScale();

    std::string text_;
    std::string font_;
    float size_ = FontCache::kDefaultSize;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;

    std::vector<LabelLine> lines_;
    float lineHeight_ = 0;
    std::shared_ptr<Texture> texture_;
    bool textureDirty_ = true;
    float renderedScale_ = 1;
    Vec2 textureOrigin_;
};

}  // namespace engine
