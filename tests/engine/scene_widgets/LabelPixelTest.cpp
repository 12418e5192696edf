// A label's texture holds every pixel of its glyphs as drawn, at every screen scale and fractional
// position: the frame's ink equals the ink of the same glyphs rendered on their own.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/FontCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Ink: the sum of one channel of white glyphs on black, and the columns and rows it spans (a
// pixel of alpha 1 may blend to nothing, so the extents count from 2).
struct Ink {
    long sum = 0;
    int pixels = 0;
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    void add(int x, int y, int v) {
        if (v == 0)
            return;
        sum += v;
        ++pixels;
        if (v < 2)
            return;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    [[nodiscard]] int width() const { return maxX - minX + 1; }
    [[nodiscard]] int height() const { return maxY - minY + 1; }
};

// The glyphs of each line at the pixel size, each in a surface of its own made by the font engine.
Ink referenceInk(const Label& label, float size, float k) {
    TTF_Font* font = FontCache::instance().get("", static_cast<int>(std::lround(size * k)));
    Ink ink;
    int top = 0;
    for (const LabelLine& line : label.getLines()) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s)
            continue;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        const auto* px = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x)
                ink.add(x, top + y, px[y * rgba->pitch + x * 4 + 3]);
        top += rgba->h + 10;  // lines apart: only the sum and single-line extents are compared
        SDL_FreeSurface(rgba);
    }
    return ink;
}

struct Case {
    const char* name;
    std::string text;
    float size;
    Size box;
    TextHAlignment align;
};

TEST(LabelPixelTest, EveryGlyphIsWholeAtEveryScaleAndPosition) {
    const Case cases[] = {
        {"chinese", "——赵妈妈  五岁孩子的家长", 18, {}, TextHAlignment::LEFT},
        {"device id", "ID : ea77c1a2-5bea-4585-8ab1-5047680b45c50", 20, {}, TextHAlignment::LEFT},
        {"reminder", "You have played 10 minutes,have a rest!", 30, {}, TextHAlignment::LEFT},
        {"box left", "小熊单词屋工作室  用心陪伴每一个孩子快乐成长", 26, {800, 501}, TextHAlignment::LEFT},
        {"box centre", "用心陪伴每一个孩子快乐成长!", 26, {0, 0}, TextHAlignment::CENTER},
        {"box right", "Right aligned text, 快乐成长", 22, {0, 100}, TextHAlignment::RIGHT},
        {"wrapped",
         "小熊单词屋工作室  用心陪伴每一个孩子快乐成长 and more words to wrap",
         26,
         {170, 0},
         TextHAlignment::CENTER},
    };
    const float scales[] = {1, 1.125f, 1.25f, 1.40625f, 1.875f};
    const Vec2 positions[] = {{100, 100}, {100.3f, 100.6f}, {100.5f, 100.5f}, {100.77f, 99.21f}};
    for (const float k : scales) {
        const int wPx = static_cast<int>(std::lround(1024 * k)), hPx = static_cast<int>(std::lround(768 * k));
        Renderer::install(Renderer::createOffscreen(wPx, hPx));
        TextureCache::install(std::make_unique<TextureCache>());
        Director::install(std::make_unique<Director>());
        auto owned = Scene::create();
        Scene* scene = owned.get();
        Director::instance().runWithScene(std::move(owned));
        for (const Case& c : cases) {
            for (const Vec2 at : positions) {
                SCOPED_TRACE(::testing::Message()
                             << c.name << " at scale " << k << ", (" << at.x << ", " << at.y << ")");
                // A box as wide as the text measured in design units, where the pixel size is widest.
                Size box = c.box;
                if (c.align != TextHAlignment::LEFT && box.width == 0)
                    box.width = std::ceil(Label::measureTextWidth(c.text, "", c.size));
                auto* label = scene->addChild(Label::create(c.text, "", c.size, box, c.align));
                label->setAnchorPoint({0, 0});
                label->setPosition(at);
                Director::instance().drawScene(Renderer::instance(), {0, 0, 0, 255});
                const auto px = Renderer::instance().readPixels();
                Ink drawn;
                for (int y = 0; y < hPx; ++y)
                    for (int x = 0; x < wPx; ++x)
                        drawn.add(x, y, px[(static_cast<size_t>(y) * wPx + x) * 4]);
                const Ink expected = referenceInk(*label, c.size, k);
                ASSERT_GT(expected.pixels, 0);
                // Blending rounds each pixel by at most one.
                EXPECT_NEAR(static_cast<double>(drawn.sum), static_cast<double>(expected.sum),
                            expected.pixels);
                if (label->getLines().size() == 1) {
                    EXPECT_EQ(drawn.width(), expected.width());
                    EXPECT_EQ(drawn.height(), expected.height());
                }
                label->removeFromParent();
                Director::instance().tick(0);
            }
        }
        Director::reset();
        TextureCache::reset();
        FontCache::reset();
        Renderer::reset();
    }
}

}  // namespace
}  // namespace engine
