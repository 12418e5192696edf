// A small scene of every drawing node, rendered offscreen: the same scene gives the same bytes,
// and colours stand where they must (and nothing shows outside a clip).
#include <gtest/gtest.h>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/scene_widgets/SceneFixture.h"

namespace engine {
namespace {

constexpr Color4B kBackground{0, 0, 80, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kYellow{255, 255, 0, 255};
constexpr Color4B kMagenta{255, 0, 255, 255};

class GoldenSceneTest : public test::SceneFixture {
protected:
    void build() {
        scene->addChild(LayerColor::create(kBackground), -10);

        auto* sprite = scene->addChild(Sprite::createWithTexture(solidTexture(64, 64, kRed)));
        sprite->setPosition({100, 100});

        // 30 × 30: a green frame 10 wide around a blue centre, stretched to 200 × 100.
        const std::string frame = writePng("frame.png", 30, 30, kBlue, kGreen, 10);
        auto* panel = scene->addChild(Scale9Sprite::create(frame, Rect(10, 10, 10, 10)));
        panel->setPreferredSize({200, 100});
        panel->setPosition({400, 150});

        auto* label = scene->addChild(Label::create("Hi", "", 40));
        label->setAnchorPoint({0, 0});
        label->setPosition({700, 600});

        // Only the square (600, 100)–(700, 200) of the big yellow sprite shows.
        auto* clip = scene->addChild(ClippingNode::create(Rect(600, 100, 100, 100)));
        auto* big = clip->addChild(Sprite::createWithTexture(solidTexture(300, 300, kYellow)));
        big->setPosition({650, 150});

        // An L: the notch at its top right stays empty.
        auto* shapes = scene->addChild(DrawNode::create());
        shapes->drawPolygon({{100, 400}, {300, 400}, {300, 450}, {150, 450}, {150, 600}, {100, 600}},
                            kMagenta, 0, {});

        auto* sky = scene->addChild(LayerGradient::create(kRed, kBlue, {0, 1}));
        sky->setContentSize({100, 100});
        sky->setPosition({850, 300});
    }
};

TEST_F(GoldenSceneTest, SameSceneSameBytes) {
    build();
    const auto first = renderFrame();
    const auto again = renderFrame();
    EXPECT_EQ(first, again);

    // A fresh director, renderer and caches give the same frame.
    TearDown();
    SetUp();
    build();
    EXPECT_EQ(renderFrame(), first);
}

TEST_F(GoldenSceneTest, ColoursStandWhereTheyMust) {
    build();
    const auto px = renderFrame();
    auto at = [&](int x, int y) { return pixelAt(px, x, y); };

    EXPECT_EQ(at(5, 5), kBackground);
    EXPECT_EQ(at(100, 100), kRed);
    EXPECT_EQ(at(69, 100), kRed);
    EXPECT_EQ(at(66, 100), kBackground);

    // Nine-slice: corners and edges keep the frame, the centre stretches.
    EXPECT_EQ(at(305, 105), kGreen);
    EXPECT_EQ(at(495, 195), kGreen);
    EXPECT_EQ(at(400, 105), kGreen);
    EXPECT_EQ(at(305, 150), kGreen);
    EXPECT_EQ(at(400, 150), kBlue);
    EXPECT_EQ(at(480, 130), kBlue);
    EXPECT_EQ(at(295, 150), kBackground);

    // Clip: yellow inside the stencil only.
    EXPECT_EQ(at(650, 150), kYellow);
    EXPECT_EQ(at(605, 105), kYellow);
    EXPECT_EQ(at(595, 150), kBackground);
    EXPECT_EQ(at(705, 150), kBackground);
    EXPECT_EQ(at(650, 205), kBackground);
    EXPECT_EQ(at(650, 95), kBackground);

    // Concave polygon.
    EXPECT_EQ(at(120, 580), kMagenta);
    EXPECT_EQ(at(280, 420), kMagenta);
    EXPECT_EQ(at(250, 550), kBackground);

    // Gradient: red at the bottom, blue at the top.
    const Color4B low = at(900, 302), high = at(900, 397);
    EXPECT_GT(low.r, 230);
    EXPECT_LT(low.b, 25);
    EXPECT_GT(high.b, 230);
    EXPECT_LT(high.r, 25);

    // The label lights some pixels in its box.
    int lit = 0;
    for (int y = 600; y < 650; ++y)
        for (int x = 700; x < 760; ++x)
            if (at(x, y).r > 200 && at(x, y).g > 200)
                ++lit;
    EXPECT_GT(lit, 40);
}

TEST_F(GoldenSceneTest, NestedAndDrawnStencilsClipAndMissingStencilShowsNothing) {
    scene->addChild(LayerColor::create(kBackground), -10);
    auto* outer = scene->addChild(ClippingNode::create(Rect(0, 0, 200, 200)));
    auto* inner = outer->addChild(ClippingNode::create(Rect(100, 100, 200, 200)));
    auto* s = inner->addChild(Sprite::createWithTexture(solidTexture(400, 400, kYellow)));
    s->setPosition({150, 150});
    // The carousel's way: a rectangle drawn as a polygon is the stencil.
    auto drawn = DrawNode::create();
    drawn->drawPolygon({{400, 400}, {500, 400}, {500, 500}, {400, 500}}, {255, 255, 255, 255}, 0, {});
    auto* strip = scene->addChild(ClippingNode::create(std::move(drawn)));
    auto* wide = strip->addChild(Sprite::createWithTexture(solidTexture(300, 300, kGreen)));
    wide->setPosition({450, 450});
    auto* bare = scene->addChild(ClippingNode::create(std::unique_ptr<Node>()));
    auto* hidden = bare->addChild(Sprite::createWithTexture(solidTexture(50, 50, kRed)));
    hidden->setPosition({800, 600});

    const auto px = renderFrame();
    EXPECT_EQ(pixelAt(px, 150, 150), kYellow);
    EXPECT_EQ(pixelAt(px, 50, 50), kBackground);
    EXPECT_EQ(pixelAt(px, 250, 250), kBackground);
    EXPECT_EQ(pixelAt(px, 800, 600), kBackground);
    EXPECT_EQ(pixelAt(px, 450, 450), kGreen);
    EXPECT_EQ(pixelAt(px, 390, 450), kBackground);
    EXPECT_EQ(pixelAt(px, 450, 510), kBackground);
}

}  // namespace
}  // namespace engine
