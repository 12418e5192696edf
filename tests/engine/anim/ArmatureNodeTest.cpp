/*
 * Checks the armature as a scene node: its size and anchor, its box as the pose changes, the
 * pixels it draws and its removal from a running scene. makeHero registers the export that SetUp
 * wrote and creates the node. Size and box tests run without a sheet, since image sizes and pivots
 * come from the export itself; only the drawing test calls writeSheet first. Drawing goes to an
 * offscreen renderer of 1024 by 768, whose pixels are read back.
 */
#include "engine/anim/Armature.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/engine/anim/AnimFixture.h"

namespace engine::test {
namespace {

// Compares the lower left corner and the size with a small tolerance, since scaled poses are
// computed in floats.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.minX(), x, 1e-3);
    EXPECT_NEAR(r.minY(), y, 1e-3);
    EXPECT_NEAR(r.size.width, w, 1e-3);
    EXPECT_NEAR(r.size.height, h, 1e-3);
}

class ArmatureNodeTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        // The tests draw into this renderer without a window, and the pixel lookup further down
        // depends on its size.
        Renderer::install(Renderer::createOffscreen(1024, 768));
        Director::install(std::make_unique<Director>());
        writeHero();
    }
    void TearDown() override {
        // The director goes first and the renderer last, so scenes and cached textures are
        // released while the renderer still exists.
        Director::reset();
        AnimFixture::TearDown();
        Renderer::reset();
    }
    // A sheet whose body is red and whose arm is blue.
    void writeSheet() {
        // SDL_PIXELFORMAT_RGBA32 means the byte order R, G, B, A on any machine. The 50 by 20
        // image puts the arm right of the 40 wide body, matching the frames in the plist.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 50, 20, 32, SDL_PIXELFORMAT_RGBA32);
        const SDL_Rect body{0, 0, 40, 20}, arm{40, 0, 10, 10};
        SDL_FillRect(s, &body, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_FillRect(s, &arm, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        // The ani folder exists already, because SetUp wrote the export into it.
        ASSERT_EQ(IMG_SavePNG(s, (dir / "ani/Hero0.png").c_str()), 0);
        SDL_FreeSurface(s);
        write("ani/Hero0.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>body.png</key><dict><key>frame</key><string>{{0,0},{40,20}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{40,20}</string></dict>
<key>arm.png</key><dict><key>frame</key><string>{{40,0},{10,10}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{10,10}</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>Hero0.png</string><key>size</key><string>{50,20}</string></dict></dict></plist>)");
    }
    std::unique_ptr<Armature> makeHero() {
        // EXPECT, not ASSERT: gtest's ASSERT macros return without a value, which this function
        // can't do.
        EXPECT_TRUE(ArmatureDataManager::instance().addArmatureFileInfo("ani/Hero.ExportJson"));
        return Armature::create("Hero");
    }
};

TEST_F(ArmatureNodeTest, ContentSizeIsTheImagesHullAndTheOriginSitsAtThePosition) {
    auto hero = makeHero();
    // The hull runs from -20 to 30 and from -10 to 10, which makes 50 by 20.
    EXPECT_EQ(hero->getContentSize(), Size(50, 20));
    hero->setPosition(100, 100);
    expectRect(hero->getBoundingBox(), 80, 90, 50, 20);
    // A child put at the skeleton's origin stands at the position.
    auto* mark = hero->addChild(Node::create());
    // The origin lies at (20, 10) in node coordinates, measured from the hull's lower left corner.
    // That is why the box at (100, 100) starts at (80, 90).
    mark->setPosition(hero->getSkeletonOrigin());
    EXPECT_EQ(mark->convertToWorldSpace({0, 0}), Vec2(100, 100));
    // Anchored by the bottom-left corner, the hull starts at the position.
    hero->setAnchorPoint({0, 0});
    expectRect(hero->getBoundingBox(), 100, 100, 50, 20);
    hero->setAnchorPoint({0.5f, 0});
    expectRect(hero->getBoundingBox(), 75, 100, 50, 20);
}

// At frame 10 the body spans 160 to 240 and the arm, doubled with its parent, 240 to 260: 100 in
// all. The body has alpha 0 there but still counts.
TEST_F(ArmatureNodeTest, BoundingBoxFollowsThePose) {
    auto hero = makeHero();
    hero->setPosition(100, 100);
    hero->getAnimation()->play("walk");
    for (int i = 0; i < 10; ++i)
        hero->update(1.0f / 60);
    // Frame 10: the body is 100 to the right and twice as wide; the arm hangs from it.
    expectRect(hero->getBoundingBox(), 160, 90, 100, 20);
    // Frame 15 hides the arm.
    for (int i = 0; i < 5; ++i)
        hero->update(1.0f / 60);
    // 40 times 1.5 is 60, centred on x 200, so the box starts at 170.
    expectRect(hero->getBoundingBox(), 170, 90, 60, 20);  // and the body is 1.5 times as wide
    EXPECT_EQ(hero->getContentSize(), Size(50, 20));      // the size stays that of the first pose
}

TEST_F(ArmatureNodeTest, BonesDrawTheirSheetImages) {
    writeSheet();
    auto scene = Scene::create();
    auto* hero = scene->addChild(makeHero());
    hero->setPosition(100, 100);
    Renderer& r = Renderer::instance();
    r.beginFrame({0, 0, 0, 255});
    scene->visit(r, Affine::identity(), 255, Color3B::white());
    r.endFrame();
    const auto px = r.readPixels();
    // Rows are read from the top while y points up, hence the flip; each pixel takes 4 bytes. For
    // (100, 100) the row is 667 and the index (667 * 1024 + 100) * 4.
    auto at = [&](int x, int y) {
        const size_t i = (static_cast<size_t>(768 - 1 - y) * 1024 + static_cast<size_t>(x)) * 4;
        return std::array<int, 3>{px[i], px[i + 1], px[i + 2]};
    };
    EXPECT_EQ(at(100, 100), (std::array<int, 3>{255, 0, 0}));  // body, centred on the origin
    EXPECT_EQ(at(125, 100), (std::array<int, 3>{0, 0, 255}));  // arm, hanging from x 20 of the body
    // This point lies left of the body, which starts at x 80; the next one lies above its top edge
    // at y 110.
    EXPECT_EQ(at(60, 100), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(at(100, 115), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(ArmatureNodeTest, RemovingItselfFromItsHandlerInARunningScene) {
    auto scene = Scene::create();
    // The scene is moved into the director on the next line, so this plain pointer is kept for the
    // checks.
    Scene* root = scene.get();
    Director::instance().runWithScene(std::move(scene));
    auto* hero = root->addChild(makeHero());
    int completes = 0;
    hero->getAnimation()->setMovementEventCallFunc([&](Armature* a, int type, const std::string&) {
        if (type != 1)
            return;
        ++completes;
        // The armature leaves the scene from inside its own update, so hero must not be used after
        // the loop.
        a->removeFromParent();
    });
    hero->getAnimation()->play("once");
    // The movement ends after about 20 ticks; the rest would reveal a second event or an update of
    // the removed node.
    for (int i = 0; i < 40; ++i)
        Director::instance().tick(1.0f / 60);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(ArmatureNodeTest, UnregisteredArmatureIsAnEmptyNode) {
    auto ghost = Armature::create("Ghost");
    EXPECT_FALSE(ghost->hasData());
    EXPECT_EQ(ghost->getContentSize(), Size(0, 0));
    EXPECT_TRUE(logged("Ghost"));
    // Playing, updating and drawing without data have no result to compare; the test passes by
    // getting through them.
    ghost->getAnimation()->play("Animation1");
    ghost->update(1.0f / 60);
    Renderer& r = Renderer::instance();
    r.beginFrame({0, 0, 0, 255});
    ghost->visit(r, Affine::identity(), 255, Color3B::white());
    r.endFrame();
}

}  // namespace
}  // namespace engine::test
