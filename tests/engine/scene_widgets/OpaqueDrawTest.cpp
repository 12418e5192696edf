// The software renderer's fast paths give the pixels of the slow ones: a picture with no
// transparent pixel is copied without blending at full opacity, and a level opaque gradient is a
// stretched copy of a one-pixel column. Each case is drawn both ways and compared byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/DrawRecording.h"
#include "engine/render/Opacity.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/scene_widgets/SceneFixture.h"

namespace engine {
namespace {

using K = DrawCall::Kind;

// A surface of w × h in `format`, every pixel `c` but the last, which is `last`.
SDL_Surface* surfaceOf(Uint32 format, int w, int h, Color4B c, Color4B last) {
    // Filled as RGBA first and converted afterwards, so a format without alpha drops the alpha of
    // both colours. The caller owns the surface returned.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    SDL_Rect corner{w - 1, h - 1, 1, 1};
    SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, last.r, last.g, last.b, last.a));
    SDL_Surface* out = SDL_ConvertSurfaceFormat(s, format, 0);
    SDL_FreeSurface(s);
    return out;
}

// The gradient as it was always drawn: its two triangles, shaded by SDL.
class TriangleGradient : public LayerGradient {
protected:
    // Overriding draw keeps this node off the copying path whatever its colours, which makes it
    // the reference for the level gradients. Tint is multiplied into the corners' colours and
    // opacity into their alpha, and SDL shades between them.
    void draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) override {
        const Size s = getContentSize();
        // The product is taken as int, so it cannot overflow, and the division rounds down: 201
        // tinted by 100 gives 20100 / 255 = 78.
        const auto scale = [](std::uint8_t v, std::uint8_t by) {
            return static_cast<std::uint8_t>(v * by / 255);
        };
        const auto corner = [&](float cx, float cy) {
            const Color4B c = colorAtCorner(cx, cy);
            return Color4B{scale(c.r, color.r), scale(c.g, color.g), scale(c.b, color.b),
                           scale(c.a, opacity)};
        };
        const Vertex q[4] = {
            {world.apply({0, 0}), corner(-1, -1)},
            {world.apply({s.width, 0}), corner(1, -1)},
            {world.apply({s.width, s.height}), corner(1, 1)},
            {world.apply({0, s.height}), corner(-1, 1)},
        };
        // Both triangles share the diagonal from q[0] to q[2]; with no texture the vertex colours
        // alone give the shading.
        const Vertex tris[6] = {q[0], q[1], q[2], q[0], q[2], q[3]};
        renderer.drawTriangles(nullptr, tris, 6);
    }
};

// How many bytes of two frames differ, and where the first is (x, y from the top).
std::string difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int width) {
    if (a.size() != b.size())
        return "frames of different sizes";
    std::size_t n = 0, first = 0;
    // n counts all the differing bytes, while first is set by the one that finds n at 0.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && n++ == 0)
            first = i;
    if (n == 0)
        return "";
    // Four bytes make a pixel: in a frame 1024 wide, byte 4100 belongs to pixel 1025, which is
    // reported as 1, 1.
    const std::size_t px = first / 4;
    return std::to_string(n) + " bytes differ, the first at " + std::to_string(px % width) + ", " +
           std::to_string(px / width) + ": " + std::to_string(a[first]) + " against " +
           std::to_string(b[first]);
}

// Draws the scene with the renderer's calls recorded, so a test can check which path was taken as
// well as the pixels it gave.
class OpaqueDrawTest : public test::SceneFixture {
protected:
    // The calls of one frame, and its pixels.
    std::vector<std::uint8_t> frame(std::vector<DrawCall>* calls = nullptr) {
        DrawRecording rec;
        Renderer::instance().setRecording(&rec);
        auto px = renderFrame({30, 60, 90, 255});
        // The recording is a local, so the renderer must let go of it before this method returns.
        Renderer::instance().setRecording(nullptr);
        if (calls)
            *calls = rec.calls;
        return px;
    }
    // A picture beneath, so that a blend has something to blend with.
    void backdrop() {
        // It is itself see-through and covers x 100–700, y 100–500, so a large node lies partly
        // over it and partly over the plain clear colour.
        auto* under =
            scene->addChild(Sprite::createWithTexture(solidTexture(600, 400, {200, 40, 10, 120})), -1);
        under->setPosition(400, 300);
    }
};

TEST_F(OpaqueDrawTest, APictureIsKnownOpaqueWhenLoaded) {
    struct Case {
        const char* name;
        Uint32 format;
        Color4B last;
        bool opaque;
    };
    // Of the 35 pixels just the last may differ, so a scan that stops short would miss the 254. In
    // the RGB case the alpha of 0 is lost in conversion, and the pixel counts as opaque.
    const Case cases[] = {
        {"RGBA, every pixel opaque", SDL_PIXELFORMAT_RGBA32, {9, 9, 9, 255}, true},
        {"RGBA, the last pixel a shade short", SDL_PIXELFORMAT_RGBA32, {9, 9, 9, 254}, false},
        {"ARGB, the last pixel clear", SDL_PIXELFORMAT_ARGB8888, {9, 9, 9, 0}, false},
        {"RGB, no alpha at all", SDL_PIXELFORMAT_RGB24, {9, 9, 9, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* s = surfaceOf(c.format, 7, 5, {100, 150, 200, 255}, c.last);
        auto t = Texture::fromSurface(s, "t");
        // Freed before opaque() is asked, so the answer cannot depend on the caller's surface any
        // more.
        SDL_FreeSurface(s);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->opaque(), c.opaque);
    }
    // A colour key makes its pixels clear.
    SDL_Surface* keyed = surfaceOf(SDL_PIXELFORMAT_RGB24, 7, 5, {100, 150, 200, 255}, {9, 9, 9, 255});
    // The key matches the last pixel alone, in a format that has no alpha channel to scan.
    SDL_SetColorKey(keyed, SDL_TRUE, SDL_MapRGB(keyed->format, 9, 9, 9));
    EXPECT_FALSE(Texture::fromSurface(keyed, "keyed")->opaque());
    SDL_FreeSurface(keyed);
    // And through the cache, from a file: a frame of clear pixels around an opaque centre.
    EXPECT_FALSE(TextureCache::instance()
                     .addImage(writePng("framed.png", 8, 8, {1, 2, 3, 255}, {0, 0, 0, 0}, 1))
                     ->opaque());
    EXPECT_TRUE(TextureCache::instance().addImage(writePng("solid.png", 8, 8, {1, 2, 3, 255}))->opaque());
}

TEST_F(OpaqueDrawTest, AnOpaquePictureAtFullOpacityIsCopiedUnblendedWithTheBlendedPixels) {
    struct Case {
        const char* name;
        Color4B texel;
        std::function<void(Sprite&)> setUp;
        BlendMode sent;
    };
    // An upright copy goes unblended when its result has alpha 255 throughout. A tint keeps that,
    // as it changes colour and not alpha; opacity 128 or a texel alpha of 200 does not. Turned and
    // mirrored pictures are expected to stay blended even though their texels are opaque.
    const Case cases[] = {
        {"opaque", {10, 200, 30, 255}, [](Sprite&) {}, BlendMode::None},
        {"opaque, stretched", {10, 200, 30, 255}, [](Sprite& s) { s.setScale(7.3f, 1.9f); }, BlendMode::None},
        {"opaque, tinted",
         {10, 200, 30, 255},
         [](Sprite& s) {
             s.setColor({255, 90, 0});
         },
         BlendMode::None},
        {"opaque, half faded", {10, 200, 30, 255}, [](Sprite& s) { s.setOpacity(128); }, BlendMode::Alpha},
        {"opaque, added",
         {10, 200, 30, 255},
         [](Sprite& s) { s.setBlendMode(BlendMode::Additive); },
         BlendMode::Additive},
        {"opaque, turned", {10, 200, 30, 255}, [](Sprite& s) { s.setRotation(20); }, BlendMode::Alpha},
        {"opaque, mirrored", {10, 200, 30, 255}, [](Sprite& s) { s.setFlippedX(true); }, BlendMode::Alpha},
        {"see-through", {10, 200, 30, 200}, [](Sprite&) {}, BlendMode::Alpha},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        backdrop();
        auto* s = scene->addChild(Sprite::createWithTexture(solidTexture(40, 30, c.texel)));
        s->setPosition(300.4f, 280.7f);
        c.setUp(*s);
        std::vector<DrawCall> calls;
        const auto fast = frame(&calls);
        ASSERT_GE(calls.size(), 2u);
        // The sprite stands above the backdrop at -1, so its call is the last.
        const DrawCall& drawn = calls.back();
        EXPECT_EQ(drawn.blend, c.sent);
        // The frame without it, then the same copy blended, as a picture with clear pixels is.
        s->setVisible(false);
        // The pixels returned are not wanted: this frame leaves the clear colour and the backdrop
        // in the target, for the copy below to land on.
        frame();
        // From here SDL is called directly, since the renderer would choose the unblended path
        // again.
        SDL_Renderer* r = Renderer::instance().sdl();
        SDL_Texture* t = s->getSpriteFrame()->texture->sdl();
        SDL_SetTextureBlendMode(t, c.sent == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        // The recorded colour carries the tint and, in its alpha, the opacity; both must be
        // repeated or the tinted and half-faded copies would differ.
        SDL_SetTextureColorMod(t, drawn.color.r, drawn.color.g, drawn.color.b);
        SDL_SetTextureAlphaMod(t, drawn.color.a);
        if (drawn.kind == K::Copy)
            SDL_RenderCopyF(r, t, &drawn.src, &drawn.dst);
        else
            SDL_RenderCopyExF(r, t, &drawn.src, &drawn.dst, drawn.angle, nullptr, drawn.flip);
        EXPECT_EQ(difference(Renderer::instance().readPixels(), fast, kWidth), "");
    }
}

TEST_F(OpaqueDrawTest, OnlyTheRectanglesWithNoSeeThroughPixelAreOpaque) {
    // 30 × 30, opaque but for a see-through pixel in each 10 × 10 corner.
    SDL_Surface* s = surfaceOf(SDL_PIXELFORMAT_RGBA32, 30, 30, {0, 90, 200, 255}, {0, 90, 200, 255});
    // One pixel to a corner, each at a different offset, with an alpha just one short of opaque.
    for (const SDL_Rect& r :
         {SDL_Rect{2, 3, 1, 1}, SDL_Rect{27, 0, 1, 1}, SDL_Rect{0, 29, 1, 1}, SDL_Rect{29, 20, 1, 1}})
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, 0, 90, 200, 254));
    const Opacity o = Opacity::of(s);
    struct Case {
        SDL_Rect r;
        bool opaque;
    };
    // The rectangles pass close by those pixels: columns 3 to 26 lie between x = 2 and x = 27,
    // rows 4 to 19 between y = 3 and y = 20, while 20,0 8x1 ends exactly on 27,0. One that leaves
    // the picture (10 + 21 = 31, past 30) or is empty must answer false even with no see-through
    // pixel in it.
    const Case cases[] = {
        {{10, 10, 10, 10}, true}, {{3, 0, 24, 30}, true},  {{0, 4, 30, 16}, true},  {{2, 3, 1, 1}, false},
        {{0, 0, 3, 4}, false},    {{20, 0, 8, 1}, false},  {{28, 20, 2, 1}, false}, {{10, 10, 21, 5}, false},
        {{-1, 10, 5, 5}, false},  {{10, 10, 0, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r.x << "," << c.r.y << " " << c.r.w << "x" << c.r.h);
        EXPECT_EQ(o.opaqueIn(c.r.x, c.r.y, c.r.w, c.r.h), c.opaque);
    }
    EXPECT_FALSE(o.all());

    // Nine-sliced: the edges and the centre go unblended, the corners blended, with the pixels
    // of all nine blended.
    const std::string path = dir / "corners.png";
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    backdrop();
    auto* panel = scene->addChild(Scale9Sprite::create(path, Rect(10, 10, 10, 10)));
    panel->setPreferredSize({333.3f, 222.2f});
    panel->setPosition(400.6f, 300.2f);
    std::vector<DrawCall> calls;
    const auto fast = frame(&calls);
    ASSERT_EQ(calls.size(), 1u + 1 + 1 + 9);  // clip, clear, the backdrop, the nine
    std::string modes;
    for (std::size_t i = 3; i < calls.size(); ++i)
        modes += calls[i].blend == BlendMode::None ? 'N' : 'A';
    // Three rows of three: the corners at 0, 2, 6 and 8 hold a see-through pixel each, the other
    // five none.
    EXPECT_EQ(modes,
              "ANAN"
              "NNANA");
    SDL_Renderer* r = Renderer::instance().sdl();
    // Replays the recorded frame straight through SDL with blending forced on for each copy, the
    // backdrop's included. The recorded clear comes first and wipes the frame already read into
    // fast.
    for (const DrawCall& c : calls) {
        if (c.kind == K::Clear) {
            SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderClear(r);
        } else if (c.kind == K::Copy) {
            SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            SDL_RenderCopyF(r, c.texture, &c.src, &c.dst);
        }
    }
    EXPECT_EQ(difference(Renderer::instance().readPixels(), fast, kWidth), "");
}

TEST_F(OpaqueDrawTest, ALevelOpaqueGradientIsACopyWithItsTrianglesPixels) {
    struct Case {
        const char* name;
        Color4B start, end;
        Vec2 direction;
        Vec2 at;
        Size size;
        float scale;
        std::function<void(Node&)> setUp;
        K kind;
    };
    const auto none = [](Node&) {};
    // A copy is expected when the colour is constant along each row and opaque: direction (0, 1)
    // or (0, -1), both alphas 255, full opacity, no rotation. The larger scales are a screen
    // height over 768, such as 1080 / 768 = 1.40625, so rows of the gradient and of the screen do
    // not match one to one.
    const Case cases[] = {
        {"the title's sky",
         {35, 201, 237, 255},
         {59, 232, 251, 255},
         {0, 1},
         {0, 0},
         {1024, 768},
         1,
         none,
         K::Copy},
        {"downwards, black to white",
         {0, 0, 0, 255},
         {255, 255, 255, 255},
         {0, -1},
         {0, 0},
         {1024, 768},
         1,
         none,
         K::Copy},
        {"at fractions of a pixel",
         {255, 0, 0, 255},
         {0, 0, 255, 255},
         {0, 1},
         {10.3f, 20.7f},
         {300.5f, 200.25f},
         1,
         none,
         K::Copy},
        {"scaled as at 1920 × 1080",
         {12, 34, 56, 255},
         {250, 120, 3, 255},
         {0, -1},
         {-3.1f, 7.9f},
         {777, 555},
         1.40625f,
         none,
         K::Copy},
        {"as at 1280 × 960",
         {12, 34, 56, 255},
         {250, 120, 3, 255},
         {0, 1},
         {0, 0},
         {1024, 768},
         1.25f,
         none,
         K::Copy},
        {"two rows", {0, 0, 0, 255}, {255, 255, 255, 255}, {0, 1}, {5, 5}, {90, 2}, 1, none, K::Copy},
        {"tinted",
         {35, 201, 237, 255},
         {59, 232, 251, 255},
         {0, 1},
         {50, 50},
         {400, 300},
         1,
         [](Node& n) {
             n.setColor({200, 100, 50});
         },
         K::Copy},
        {"faded",
         {35, 201, 237, 255},
         {59, 232, 251, 255},
         {0, 1},
         {50, 50},
         {400, 300},
         1,
         [](Node& n) { n.setOpacity(200); },
         K::Triangles},
        {"see-through",
         {35, 201, 237, 100},
         {59, 232, 251, 255},
         {0, 1},
         {50, 50},
         {400, 300},
         1,
         none,
         K::Triangles},
        {"across", {255, 0, 0, 255}, {0, 0, 255, 255}, {1, 0}, {50, 50}, {400, 300}, 1, none, K::Triangles},
        {"turned",
         {255, 0, 0, 255},
         {0, 0, 255, 255},
         {0, 1},
         {300, 200},
         {400, 300},
         1,
         [](Node& n) { n.setRotation(10); },
         K::Triangles},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        backdrop();
        auto* g = scene->addChild(LayerGradient::create(c.start, c.end, c.direction));
        g->setContentSize(c.size);
        g->setPosition(c.at);
        g->setScale(c.scale);
        c.setUp(*g);
        std::vector<DrawCall> calls;
        // Taken while g is the one gradient in the scene, so the last call is its own.
        const auto fast = frame(&calls);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().kind, c.kind);

        // The reference takes the same colours, direction, size, place, scale and setUp as g; a
        // property set on one alone could show up as a difference of pixels.
        auto* slow = scene->addChild(std::make_unique<TriangleGradient>());
        slow->setStartColor(c.start);
        slow->setEndColor(c.end);
        slow->setVector(c.direction);
        slow->setContentSize(c.size);
        slow->setPosition(c.at);
        slow->setScale(c.scale);
        c.setUp(*slow);
        // Both nodes lie in the same place, so g must be hidden: a faded or see-through gradient
        // would otherwise be blended in twice.
        g->setVisible(false);
        EXPECT_EQ(difference(frame(), fast, kWidth), "");
    }
}

}  // namespace
}  // namespace engine
