/*
 * Lays text out in design units and paints it into one white texture that is tinted when drawn. A
 * setter that changes something calls relayout(), which picks the font, wraps the text, places the
 * lines and marks the texture dirty. The texture is built later, in getTexture(), when it is dirty
 * or the screen's pixel density has changed. Line positions count y downwards from the top of the
 * box, and draw() converts them to the node's upward y.
 */
#include "engine/scene/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Utf8.h"

namespace engine {
namespace {

using utf8::charLength;
using utf8::codePoint;

// Rounds to the nearest whole size and never below 1: 17.5 becomes 18 and 0.3 becomes 1.
int pixelSize(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

// Without a font, or when measuring fails, the width is 0, so wrapping sees everything as fitting
// and still ends.
float textWidth(TTF_Font* font, const std::string& text) {
    if (!font || text.empty())
        return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
        return 0;
    return static_cast<float>(w);
}

// Ideographs, kana, hangul and full-width forms may break between any two characters.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing punctuation never starts a line: it stays with the character before it.
bool noLineStart(char32_t c) {
    constexpr std::u32string_view kClosing = U"，。！？、；：）」』》〉】”’…,.!?;:)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

// The unit that wrapping moves as a whole: a word, one freely breaking character with its closing
// punctuation, or a single blank.
struct Token {
    std::string text;
    bool space = false;
};

// "Hi 你好！" becomes "Hi", " ", "你", "好！": the mark joins the character before it, so a line break
// cannot separate them.
std::vector<Token> tokenize(const std::string& para) {
    std::vector<Token> out;
    std::string word;
    auto flushWord = [&] {
        if (!word.empty())
            out.push_back({std::move(word), false});
        // A moved-from string has unspecified content, so it is emptied explicitly before the next
        // word is collected.
        word.clear();
    };
    for (size_t i = 0; i < para.size();) {
        // The minimum keeps a multi-byte character that is cut off at the end of the text from
        // reaching past it.
        const size_t len = std::min(charLength(static_cast<unsigned char>(para[i])), para.size() - i);
        const char32_t c = codePoint(para, i, len);
        std::string ch = para.substr(i, len);
        i += len;
        if (noLineStart(c) && word.empty() && !out.empty() && !out.back().space) {
            out.back().text += ch;
        } else if (c == ' ' || c == '\t') {
            flushWord();
            out.push_back({std::move(ch), true});
        } else if (breaksAnywhere(c)) {
            flushWord();
            out.push_back({std::move(ch), false});
        } else {
            word += ch;
        }
    }
    flushWord();
    return out;
}

std::string trimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    return s;
}

// Greedy wrapping of one paragraph; a word wider than the box is cut between characters.
void wrapParagraph(TTF_Font* font, const std::string& para, float maxWidth, std::vector<std::string>& out) {
    // With a box of 100, "aaa" and "bbb" 60 wide each and a blank of 10, the line grows to "aaa "
    // at 70. Adding "bbb" would make 130, so "aaa" is stored without its blank and "bbb" starts
    // the next line.
    std::string line;
    for (const Token& t : tokenize(para)) {
        if (line.empty() && t.space)
            continue;
        // The whole candidate line is measured, since kerning can make it differ from the sum of
        // its parts.
        if (textWidth(font, line + t.text) <= maxWidth) {
            line += t.text;
            continue;
        }
        if (!line.empty()) {
            out.push_back(trimRight(std::move(line)));
            line.clear();
            // The blank at which a line breaks is dropped rather than carried to the next line.
            if (t.space)
                continue;
        }
        if (textWidth(font, t.text) <= maxWidth) {
            line = t.text;
            continue;
        }
        for (size_t i = 0; i < t.text.size();) {
            const size_t len = std::min(charLength(static_cast<unsigned char>(t.text[i])), t.text.size() - i);
            const std::string ch = t.text.substr(i, len);
            i += len;
            // The check for an empty line puts at least one character on each line, so a box
            // narrower than a glyph still makes progress.
            if (!line.empty() && textWidth(font, line + ch) > maxWidth) {
                out.push_back(std::move(line));
                line.clear();
            }
            line += ch;
        }
    }
    // Also runs for an empty paragraph, which yields one empty line and so keeps blank lines in
    // the text.
    out.push_back(trimRight(std::move(line)));
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        // The end of the text counts as a line end: "a\r\nb" gives "a" and "b", and "a\n" gives
        // "a" and an empty line.
        if (i == text.size() || text[i] == '\n') {
            std::string part = text.substr(start, i - start);
            if (!part.empty() && part.back() == '\r')
                part.pop_back();
            out.push_back(std::move(part));
            start = i + 1;
        }
    }
    return out;
}

}  // namespace

std::unique_ptr<Label> Label::create(const std::string& text, const std::string& font, float size,
                                     Size dimensions, TextHAlignment h, TextVAlignment v) {
    auto l = std::make_unique<Label>();
    // The fields are set directly so that the layout runs once, not once per setter.
    l->text_ = text;
    l->font_ = font;
    l->size_ = size;
    l->dimensions_ = dimensions;
    l->hAlign_ = h;
    l->vAlign_ = v;
    l->relayout();
    return l;
}

// Uses the same font choice as relayout(), so the result agrees with a label's line width. Line
// breaks are not split here.
float Label::measureTextWidth(const std::string& text, const std::string& font, float size) {
    return textWidth(FontCache::instance().getFor(font, pixelSize(size), text), text);
}

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}
Label::~Label() = default;

void Label::setString(const std::string& text) {
    // An unchanged text keeps both layout and texture, so callers may set it every frame at little
    // cost.
    if (text == text_)
        return;
    text_ = text;
    relayout();
}

void Label::setSystemFontName(const std::string& font) {
    if (font == font_)
        return;
    font_ = font;
    relayout();
}

void Label::setSystemFontSize(float size) {
    if (size == size_)
        return;
    size_ = size;
    relayout();
}

void Label::setDimensions(float width, float height) {
    // Zero leaves that axis free to follow the text, and negative values are treated as zero.
    const Size d(std::max(0.f, width), std::max(0.f, height));
    if (d == dimensions_)
        return;
    dimensions_ = d;
    relayout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    if (h == hAlign_ && v == vAlign_)
        return;
    hAlign_ = h;
    vAlign_ = v;
    relayout();
}

void Label::relayout() {
    textureDirty_ = true;
    lines_.clear();
    // Measured at the design size, not the screen's, so line breaks and content size do not change
    // with the window.
    TTF_Font* font = FontCache::instance().getFor(font_, pixelSize(size_), text_);
    lineHeight_ = font ? static_cast<float>(TTF_FontLineSkip(font)) : size_;

    std::vector<std::string> texts;
    if (!text_.empty()) {
        for (const auto& para : splitLines(text_)) {
            if (dimensions_.width > 0)
                wrapParagraph(font, para, dimensions_.width, texts);
            else
                texts.push_back(para);
        }
    }
    float widest = 0;
    for (auto& t : texts) {
        const float w = textWidth(font, t);
        widest = std::max(widest, w);
        lines_.push_back({std::move(t), 0, 0, w});
    }
    const float textHeight = lineHeight_ * static_cast<float>(lines_.size());
    // A free width takes the widest line, rounded up so that no fraction of it falls outside the
    // box.
    const float boxW = dimensions_.width > 0 ? dimensions_.width : std::ceil(widest);
    const float boxH = dimensions_.height > 0 ? dimensions_.height : textHeight;

    float top = 0;
    // A box 100 high with two lines of 30 leaves 40 over, so top is 20 and the lines start at y 20
    // and 50.
    if (vAlign_ == TextVAlignment::CENTER)
        top = std::floor((boxH - textHeight) / 2);
    if (vAlign_ == TextVAlignment::BOTTOM)
        top = boxH - textHeight;
    top = std::max(0.f, top);  // text taller than its box keeps its first line at the top
    for (size_t i = 0; i < lines_.size(); ++i) {
        LabelLine& l = lines_[i];
        if (hAlign_ == TextHAlignment::CENTER)
            l.x = std::floor((boxW - l.width) / 2);
        if (hAlign_ == TextHAlignment::RIGHT)
            l.x = boxW - l.width;
        l.y = top + lineHeight_ * static_cast<float>(i);
    }
    setContentSize(lines_.empty() && dimensions_ == Size() ? Size() : Size(boxW, boxH));
}

float Label::currentPixelScale() {
    // Glyphs are drawn at the screen's pixel density so that a larger window keeps text sharp.
    const float k = Renderer::installed() ? Renderer::instance().pixelsPerUnit() : 1;
    // Near 1 the result is exactly 1, so tiny deviations in density do not make getTexture()
    // render again.
    return std::fabs(k - 1) < 1e-3f || k <= 0 ? 1 : k;
}

int Label::pixelX(const LabelLine& line, int glyphsWidth, float k) const {
    // Glyphs drawn at the pixel size may be a few pixels wider than the line measured in design
    // units: keep the line's aligned edge (or centre) where the layout put it.
    if (hAlign_ == TextHAlignment::CENTER)
        return static_cast<int>(
            std::lround((line.x + line.width / 2) * k - static_cast<float>(glyphsWidth) / 2));
    // For x 10, width 50, k 2 and glyphs 103 wide, the right edge stays at 120, so they start at
    // 17. Centred they start at 19, and left-aligned at 20.
    if (hAlign_ == TextHAlignment::RIGHT)
        return static_cast<int>(std::lround((line.x + line.width) * k)) - glyphsWidth;
    return static_cast<int>(std::lround(line.x * k));
}

void Label::renderTexture() {
    // Cleared before any early return, so a label that cannot be rendered is not tried again each
    // frame, only after a change of layout or scale.
    textureDirty_ = false;
    texture_.reset();
    textureOrigin_ = {};
    renderedScale_ = currentPixelScale();
    const float k = renderedScale_;
    const Size cs = getContentSize();
    if (cs.width <= 0 || cs.height <= 0 || !Renderer::installed())
        return;
    // The font is opened at the pixel size, so size 24 at scale 1.5 uses a 36 pixel font instead
    // of stretching the smaller one.
    TTF_Font* font = FontCache::instance().getFor(font_, pixelSize(size_ * k), text_);
    if (!font)
        return;
    struct Piece {
        SDL_Surface* glyphs;
        SDL_Rect at;
    };
    std::vector<Piece> pieces;
    // The texture covers the box and every pixel of the glyphs as drawn, which may reach past it.
    int x0 = 0, y0 = 0;
    int x1 = static_cast<int>(std::ceil(cs.width * k)), y1 = static_cast<int>(std::ceil(cs.height * k));
    for (const LabelLine& line : lines_) {
        if (line.text.empty())
            continue;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs)
            continue;
        const SDL_Rect at{pixelX(line, glyphs->w, k), static_cast<int>(std::lround(line.y * k)), glyphs->w,
                          glyphs->h};
        // A box 200 pixels wide with glyphs from -3 to 203 gives x0 = -3 and a texture 206 wide.
        // textureOrigin_ keeps the -3 so that draw() can shift it back.
        x0 = std::min(x0, at.x);
        y0 = std::min(y0, at.y);
        x1 = std::max(x1, at.x + at.w);
        y1 = std::max(y1, at.y + at.h);
        pieces.push_back({glyphs, at});
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, x1 - x0, y1 - y0, 32, SDL_PIXELFORMAT_RGBA32);
    if (target) {
        SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
        for (auto& [glyphs, at] : pieces) {
            // Copy, not blend: the target is transparent white, so edges keep their colour.
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
            // Subtracting x0 and y0 moves glyphs that begin left of or above the box to
            // non-negative positions, so the blit does not cut them off.
            SDL_Rect dst{at.x - x0, at.y - y0, at.w, at.h};
            SDL_BlitSurface(glyphs, nullptr, target, &dst);
        }
        textureOrigin_ = {static_cast<float>(x0), static_cast<float>(y0)};
        texture_ = Texture::fromSurface(target, "label:" + text_);
        SDL_FreeSurface(target);
    } else {
        logError(std::string("label surface failed: ") + SDL_GetError());
    }
    // The line surfaces belong to this method and are released whether or not the target could be
    // created.
    for (auto& piece : pieces)
        SDL_FreeSurface(piece.glyphs);
}

std::shared_ptr<Texture> Label::getTexture() {
    // The scale is compared on each call, so a resized window refreshes the texture without anyone
    // notifying the label.
    if (textureDirty_ || renderedScale_ != currentPixelScale())
        renderTexture();
    return texture_;
}

void Label::draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) {
    if (opacity == 0)
        return;
    auto tex = getTexture();
    if (!tex)
        return;
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    const float k = renderedScale_;
    // The height is needed to flip the y axis: with height 30, origin 0, 60 texture rows and k 2,
    // the bottom edge lands at 30 - 60 / 2 = 0.
    const Size cs = getContentSize();
    // textureOrigin_ is the texture's top-left in pixels from the box's top-left (y down).
    Rect at(textureOrigin_.x / k, cs.height - (textureOrigin_.y + th) / k, tw / k, th / k);
    // Snapping applies only to an upright, unmirrored label. Rotated edges do not follow pixel
    // rows, and the positive scales make the divisions below valid.
    if (std::fabs(world.b) < 1e-6f && std::fabs(world.c) < 1e-6f && world.a > 0 && world.d > 0) {
        // Put the top-left corner on the pixel the renderer would round it to. Both edges of the
        // copy then round alike, so no column or row of glyphs is dropped or doubled.
        const float ppu = renderer.pixelsPerUnit();
        const Vec2 corner = world.apply({at.minX(), at.maxY()});
        const float px = corner.x * ppu, py = corner.y * ppu;  // y up
        // Halves go left here and up in the next line: px 10.5 moves to 10 and py 20.5 to 21.
        // Dividing by ppu and then by the world scale turns the pixel shift back into node units.
        at.origin.x += (std::ceil(px - 0.5f) - px) / ppu / world.a;
        at.origin.y += (std::floor(py + 0.5f) - py) / ppu / world.d;
    }
    // The glyphs are white, so colour and opacity are applied here and changing them needs no new
    // texture.
    drawTexturedRect(renderer, world, *tex, Rect(0, 0, tw, th), at, {color.r, color.g, color.b, opacity});
}

}  // namespace engine
