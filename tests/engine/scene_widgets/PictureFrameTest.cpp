// A full-screen picture drawn by a sprite must come out as the picture file, texel for texel,
// however the sprite is mirrored, turned or tinted. Every pixel of the test picture differs from
// its neighbours, so a texel taken from the wrong place shows at once.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>

#include "engine/scene/Sprite.h"
#include "tests/engine/scene_widgets/SceneFixture.h"

namespace engine {
namespace {

constexpr int kW = 1024;  // the fixture's frame
constexpr int kH = 768;

Color4B texel(int x, int y) {
    return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
            static_cast<std::uint8_t>((x >> 8) * 40 + (y >> 8) * 80 + 20), 255};
}

class PictureFrameTest : public test::SceneFixture {
protected:
    std::string writePicture() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        auto* row = static_cast<std::uint8_t*>(s->pixels);
        for (int y = 0; y < kH; ++y, row += s->pitch)
            for (int x = 0; x < kW; ++x) {
                const Color4B c = texel(x, y);
                std::uint8_t* p = row + x * 4;
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        const std::string path = dir / "picture.png";
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return path;
    }

    // The picture as the file holds it, read back through the image loader: RGBA rows, top first.
    static std::vector<std::uint8_t> readPicture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        std::vector<std::uint8_t> px(static_cast<size_t>(kW) * kH * 4);
        for (int y = 0; y < kH; ++y)
            std::memcpy(px.data() + static_cast<size_t>(y) * kW * 4,
                        static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch, kW * 4);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(loaded);
        return px;
    }

    // Counts the pixels (top-left origin) where a channel of the frame is more than `tolerance`
    // away from `expected(x, y)`.
    static int mismatches(const std::vector<std::uint8_t>& frame,
                          const std::function<Color4B(int, int)>& expected, std::string& first,
                          int tolerance = 0) {
        int bad = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const std::uint8_t* p = frame.data() + (static_cast<size_t>(y) * kW + x) * 4;
                const Color4B got{p[0], p[1], p[2], p[3]}, want = expected(x, y);
                const auto near = [&](std::uint8_t a, std::uint8_t b) {
                    return std::abs(a - b) <= tolerance;
                };
                if (near(got.r, want.r) && near(got.g, want.g) && near(got.b, want.b) && near(got.a, want.a))
                    continue;
                if (bad++ == 0) {
                    std::ostringstream os;
                    os << "first at (" << x << "," << y << "): " << got << " for " << want;
                    first = os.str();
                }
            }
        return bad;
    }
};

TEST_F(PictureFrameTest, FullScreenPictureShowsTheFileTexelForTexel) {
    const std::string path = writePicture();
    // As the study screen sets its house background: centred, at the window's size.
    auto* bg = scene->addChild(Sprite::create(path));
    bg->setPosition(kW / 2.f, kH / 2.f);
    const auto file = readPicture(path);
    std::string first;
    EXPECT_EQ(mismatches(
                  renderFrame(), [&](int x, int y) { return pixelAt(file, x, kH - 1 - y); }, first),
              0)
        << first;
}

TEST_F(PictureFrameTest, MirroredTurnedAndTintedPicturesTakeTheRightTexels) {
    const std::string path = writePicture();
    struct Case {
        const char* name;
        std::function<void(Sprite&)> setUp;
        std::function<Color4B(int, int)> expected;  // frame pixel (x, y), top-left origin
        int tolerance = 0;
    };
    const Case cases[] = {
        {"mirrored by scale", [](Sprite& s) { s.setScaleX(-1); },
         [](int x, int y) { return texel(kW - 1 - x, y); }},
        {"flipped upside down", [](Sprite& s) { s.setFlippedY(true); },
         [](int x, int y) { return texel(x, kH - 1 - y); }},
        {"turned half a turn", [](Sprite& s) { s.setRotation(180); },
         [](int x, int y) { return texel(kW - 1 - x, kH - 1 - y); }},
        {"a square of it turned a quarter",
         [](Sprite& s) {
             s.setTextureRect(Rect(0, 0, 256, 256));
             s.setRotation(90);
         },
         [](int x, int y) {
             // Clockwise: the square's top row becomes its right column.
             const int i = x - (kW - 256) / 2, j = y - (kH - 256) / 2;
             return i >= 0 && i < 256 && j >= 0 && j < 256 ? texel(j, 255 - i) : Color4B{0, 0, 0, 255};
         },
         1},  // SDL's own turn may take the texel next door
        {"tinted red at half opacity",
         [](Sprite& s) {
             s.setColor({255, 0, 0});
             s.setOpacity(128);
         },
         [](int x, int y) {
             // Over the black clear colour: red alone, at about half.
             const int r = texel(x, y).r * 128 / 255;
             return Color4B{static_cast<std::uint8_t>(r), 0, 0, 255};
         },
         1},  // blending may round either way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        auto* s = scene->addChild(Sprite::create(path));
        s->setPosition(kW / 2.f, kH / 2.f);
        c.setUp(*s);
        const auto frame = renderFrame();
        std::string first;
        EXPECT_EQ(mismatches(frame, c.expected, first, c.tolerance), 0) << first;
    }
}

// A sprite at a fraction of a pixel covers the pixels whose centres it covers, as a triangle
// would: no column more or less, so nothing shifts when a sprite moves by sub-pixel steps.
TEST_F(PictureFrameTest, FractionalPlacesCoverThePixelsWhoseCentresTheyCover) {
    auto* s = scene->addChild(Sprite::createWithTexture(solidTexture(10, 10, {255, 255, 255, 255})));
    s->setAnchorPoint({0, 0});
    const struct {
        float x;
        int firstLit;
    } places[] = {{20.f, 20}, {20.4f, 20}, {20.6f, 21}, {19.5f, 19}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.x);
        s->setPosition(p.x, 100.3f);
        const auto px = renderFrame();
        int lit = 0, first = -1;
        for (int x = 0; x < 60; ++x)
            if (pixelAt(px, x, 105).r == 255) {
                lit++;
                if (first < 0)
                    first = x;
            }
        EXPECT_EQ(first, p.firstLit);
        EXPECT_EQ(lit, 10);
    }
}

}  // namespace
}  // namespace engine
