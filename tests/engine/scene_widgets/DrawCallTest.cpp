// Which SDL call each node becomes: a rectangle of a texture is one copy (turned or mirrored ones
// a CopyEx), a flat rectangle a fill; only what is not a rectangle becomes triangles, and what
// lies outside the screen or the clip is not sent at all.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/DrawRecording.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/scene_widgets/SceneFixture.h"

namespace engine {
namespace {

using K = DrawCall::Kind;

class DrawCallTest : public test::SceneFixture {
protected:
    // The calls of one frame after its clear.
    std::vector<DrawCall> drawn() {
        DrawRecording rec;
        Renderer::instance().setRecording(&rec);
        renderFrame();
        Renderer::instance().setRecording(nullptr);
        std::vector<DrawCall> out;
        for (const DrawCall& c : rec.calls)
            if (c.kind != K::Clear && !(c.kind == K::Clip && !c.clipped && out.empty()))
                out.push_back(c);
        return out;
    }
    Sprite* sprite(Node* parent, Vec2 at, int w = 40, int h = 20) {
        auto* s = parent->addChild(Sprite::createWithTexture(solidTexture(w, h, {255, 255, 255, 255})));
        s->setPosition(at);
        return s;
    }
};

TEST_F(DrawCallTest, RectanglesOfATextureAreOneCopyEach) {
    struct Case {
        const char* name;
        std::function<void(Sprite&)> setUp;
        K kind;
        double angle;
        int flip;
    };
    const Case cases[] = {
        {"level", [](Sprite&) {}, K::Copy, 0, SDL_FLIP_NONE},
        {"scaled", [](Sprite& s) { s.setScale(2.5f, 0.5f); }, K::Copy, 0, SDL_FLIP_NONE},
        {"turned", [](Sprite& s) { s.setRotation(30); }, K::CopyEx, 30, SDL_FLIP_NONE},
        {"mirrored", [](Sprite& s) { s.setScaleX(-1); }, K::CopyEx, 0, SDL_FLIP_HORIZONTAL},
        {"upside down", [](Sprite& s) { s.setScaleY(-1); }, K::CopyEx, 0, SDL_FLIP_VERTICAL},
        {"flipped", [](Sprite& s) { s.setFlippedX(true); }, K::CopyEx, 0, SDL_FLIP_HORIZONTAL},
        {"half a turn", [](Sprite& s) { s.setRotation(180); }, K::CopyEx, 0,
         SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL},
        {"mirrored and turned",
         [](Sprite& s) {
             s.setScaleX(-1);
             s.setRotation(90);
         },
         K::CopyEx, 90, SDL_FLIP_HORIZONTAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        Sprite* s = sprite(scene, {200, 300});
        c.setUp(*s);
        const auto calls = drawn();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].kind, c.kind);
        EXPECT_NEAR(calls[0].angle, c.angle, 1e-3);
        EXPECT_EQ(calls[0].flip, c.flip);
        EXPECT_EQ(calls[0].src.w, 40);
        // The centre stays where the node puts it (y down in pixels).
        EXPECT_NEAR(calls[0].dst.x + calls[0].dst.w / 2, 200, 0.5);
        EXPECT_NEAR(calls[0].dst.y + calls[0].dst.h / 2, 768 - 300, 0.5);
    }
}

TEST_F(DrawCallTest, TintOpacityAndBlendTravelWithTheCopy) {
    Sprite* s = sprite(scene, {100, 100});
    s->setColor({255, 0, 0});
    s->setOpacity(128);
    s->setBlendMode(BlendMode::Additive);
    const auto calls = drawn();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].color, (Color4B{255, 0, 0, 128}));
    EXPECT_EQ(calls[0].blend, BlendMode::Additive);
}

TEST_F(DrawCallTest, OnlyShapesAndSkewsBecomeTriangles) {
    scene->addChild(LayerColor::create({10, 20, 30, 255}, 100, 50));
    auto* shapes = scene->addChild(DrawNode::create());
    shapes->drawDot({500, 500}, 10, {255, 0, 0, 255});
    // A turned child of a squashed parent is a parallelogram, not a rectangle.
    auto* squashed = scene->addChild(Node::create());
    squashed->setScale(3, 1);
    squashed->setPosition(700, 400);
    sprite(squashed, {0, 0})->setRotation(45);
    std::vector<K> kinds;
    for (const DrawCall& c : drawn())
        kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<K>{K::Fill, K::Triangles, K::Triangles}));
}

TEST_F(DrawCallTest, NothingIsSentForWhatCannotShow) {
    sprite(scene, {3000, 300});                // beyond the right edge
    sprite(scene, {200, -100});                // below the screen
    sprite(scene, {200, 300})->setOpacity(0);  // transparent
    auto* clip = scene->addChild(ClippingNode::create(Rect(0, 0, 100, 100)));
    sprite(clip, {500, 500});  // outside its clip
    sprite(clip, {50, 50});    // inside
    const auto calls = drawn();
    std::vector<K> kinds;
    for (const DrawCall& c : calls)
        kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<K>{K::Clip, K::Copy, K::Clip}));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(calls[0].clipped);
    EXPECT_FALSE(calls[2].clipped);
}

// A nine-slice at any fraction of a pixel: its nine copies tile its box, no gap and no overlap.
TEST_F(DrawCallTest, NineSliceCopiesMeetEdgeToEdge) {
    const std::string frame = writePng("frame.png", 30, 30, {0, 0, 255, 255}, {0, 255, 0, 255}, 10);
    // Places, sizes and scales at many fractions of a pixel, and one smaller than its caps.
    for (int i = 0; i <= 20; ++i) {
        SCOPED_TRACE(i);
        const float k = i < 20 ? 1 + (i % 7) * 0.13f : 0.5f;
        scene->removeAllChildren();
        auto* panel = scene->addChild(Scale9Sprite::create(frame, Rect(10, 10, 10, 10)));
        panel->setPreferredSize({60 + i * 0.59f, 40 + i * 0.61f});
        panel->setPosition(100 + i * 0.77f, 100 + i * 1.03f);
        panel->setScale(k);
        const auto calls = drawn();
        ASSERT_FALSE(calls.empty());
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f, area = 0;
        for (const DrawCall& c : calls) {
            x0 = std::min(x0, c.dst.x), y0 = std::min(y0, c.dst.y);
            x1 = std::max(x1, c.dst.x + c.dst.w), y1 = std::max(y1, c.dst.y + c.dst.h);
            area += c.dst.w * c.dst.h;
        }
        EXPECT_EQ(area, (x1 - x0) * (y1 - y0));
        // And every pixel of that box is drawn: corners green, centre blue, nothing of the clear.
        const auto px = renderFrame();
        int cleared = 0;
        for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
            for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x)
                if (pixelAt(px, x, kHeight - 1 - y) == Color4B{0, 0, 0, 255})
                    ++cleared;
        EXPECT_EQ(cleared, 0);
    }
}

}  // namespace
}  // namespace engine
