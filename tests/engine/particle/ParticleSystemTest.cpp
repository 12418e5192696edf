/*
 * Runs particle systems as nodes in a live scene, driven by the Director and drawn to an offscreen
 * renderer of 1024 by 768. On top of the particle fixture, SetUp() adds the renderer, a Director
 * with a running scene and a ready bomb.plist. Tests add systems to root, advance them with
 * tick(), and then look at the children, the simulators or the pixels read back. The drawing tests
 * that expect particles tick first, because a new system has none until it is updated.
 */
#include "engine/particle/ParticleSystem.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/engine/particle/ParticleFixture.h"

namespace engine::test {
namespace {

constexpr float kStep = 1.0f / 60;

class ParticleSystemTest : public ParticleFixture {
protected:
    void SetUp() override {
        ParticleFixture::SetUp();
        Renderer::install(Renderer::createOffscreen(1024, 768));
        Director::install(std::make_unique<Director>());
        auto scene = Scene::create();
        // Taken before the move below, after which scene no longer holds the object.
        root = scene.get();
        Director::instance().runWithScene(std::move(scene));
        write("ani/bomb.plist", plistOf(burstKeys()));
    }
    void TearDown() override {
        // The scene goes first, then the texture cache, and the renderer last, so nodes and
        // textures are let go while the renderer still exists.
        Director::reset();
        ParticleFixture::TearDown();
        Renderer::reset();
    }
    Scene* root = nullptr;
};

TEST_F(ParticleSystemTest, FinishedSystemRemovesItselfWhenAsked) {
    auto* bomb = root->addChild(ParticleSystem::create("ani/bomb.plist"), 10);
    // The control: it finishes as well, but without the flag it must stay in the tree.
    auto* kept = root->addChild(ParticleSystem::create("ani/bomb.plist"), 10);
    bomb->setAutoRemoveOnFinish(true);
    bomb->setDuration(0.1f);
    int steps = 0;
    // The limit of 200 turns a node that never leaves into a failed check instead of a hang. After
    // the loop only kept is used, as bomb has left the tree.
    while (root->getChildrenCount() == 2 && steps < 200) {
        Director::instance().tick(kStep);
        ++steps;
    }
    // 0.1 s of emission (6 steps) and 0.5 s of life (30 steps, the first of them the one it was born in).
    EXPECT_GE(steps, 34);
    EXPECT_LE(steps, 36);
    ASSERT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(root->getChildren()[0], kept);
    EXPECT_TRUE(kept->isFinished());
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameFrames) {
    PlistKeys keys = burstKeys();
    // Gives the random numbers a visible effect on direction, besides the spread of the starting
    // points.
    keys["angleVariance"] = "90";
    write("ani/spray.plist", plistOf(keys));
    auto* a = root->addChild(ParticleSystem::create("ani/spray.plist"));
    auto* b = root->addChild(ParticleSystem::create("ani/spray.plist"));
    a->setRandomSeed(5);
    b->setRandomSeed(5);
    // 400 a second over the file's 0.1 s makes about 40 particles, below the limit of 50, and none
    // of them dies within the 10 steps.
    a->setEmissionRate(400);
    b->setEmissionRate(400);
    for (int i = 0; i < 10; ++i)
        Director::instance().tick(kStep);
    ASSERT_EQ(a->getParticleCount(), b->getParticleCount());
    for (int i = 0; i < a->getParticleCount(); ++i)
        EXPECT_EQ(a->simulator()->particles()[i].pos, b->simulator()->particles()[i].pos);
    EXPECT_FLOAT_EQ(a->getEmissionRate(), 400);  // a new seed keeps the overrides
}

TEST_F(ParticleSystemTest, ParticlesDrawInTheirColourAtTheEmitter) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    // White, so the red found later can only come from the particle's own colour.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    // Saving a PNG doesn't create folders; ani exists because SetUp() wrote bomb.plist there.
    ASSERT_EQ(IMG_SavePNG(s, (dir / "ani/spark.png").c_str()), 0);
    SDL_FreeSurface(s);
    PlistKeys keys = burstKeys();
    // Without speed or spread, the particles sit exactly on the emitter, so the pixel to test is
    // known.
    keys["speed"] = "0";
    keys["sourcePositionVariancex"] = "0";
    keys["blendFuncDestination"] = "771";
    write("ani/still.plist", plistOf(keys));
    auto* p = root->addChild(ParticleSystem::create("ani/still.plist"));
    p->setPosition(300, 200);
    // One step at 100 a second owes about 1.7 particles, enough for at least one to draw.
    Director::instance().tick(kStep);
    ASSERT_GT(p->getParticleCount(), 0);
    Renderer& r = Renderer::instance();
    Director::instance().drawScene(r);
    const auto px = r.readPixels();
    auto at = [&](int x, int y) {
        // Scene y grows upwards, but the rows read back start at the top: y = 200 is row 567. Each
        // pixel takes four bytes.
        const size_t i = (static_cast<size_t>(768 - 1 - y) * 1024 + static_cast<size_t>(x)) * 4;
        return std::array<int, 3>{px[i], px[i + 1], px[i + 2]};
    };
    EXPECT_EQ(at(300, 200), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(at(300, 220), (std::array<int, 3>{0, 0, 0}));  // size 20: 10 either side
}

TEST_F(ParticleSystemTest, MissingFileGivesAnEmptySystemThatStillRemovesItself) {
    // A missing file still gives a node, so it can be added and configured as usual; hasData()
    // tells the difference.
    auto* none = root->addChild(ParticleSystem::create("ani/none.plist"));
    EXPECT_FALSE(none->hasData());
    EXPECT_TRUE(logged("ani/none.plist"));
    // This second is not waited for: without data, the first tick already finishes and removes the
    // node.
    none->setDuration(1);
    none->setAutoRemoveOnFinish(true);
    Director::instance().drawScene(Renderer::instance());
    Director::instance().tick(kStep);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, MissingTextureDrawsPlainSquares) {
    PlistKeys keys = burstKeys();
    keys["textureFileName"] = "\"gone.png\"";
    keys["speed"] = "0";
    keys["sourcePositionVariancex"] = "0";
    keys["blendFuncDestination"] = "771";
    write("ani/plain.plist", plistOf(keys));
    auto* p = root->addChild(ParticleSystem::create("ani/plain.plist"));
    p->setPosition(300, 200);
    Director::instance().tick(kStep);
    Renderer& r = Renderer::instance();
    Director::instance().drawScene(r);
    // Checked after drawing, so it holds whether the texture is looked up on creation or at the
    // first draw.
    EXPECT_TRUE(logged("gone.png"));
    const auto px = r.readPixels();
    const size_t i = (static_cast<size_t>(768 - 1 - 200) * 1024 + 300) * 4;
    EXPECT_EQ(px[i], 255);
    // No green means the square has the particle's red and isn't plain white.
    EXPECT_EQ(px[i + 1], 0);
}

}  // namespace
}  // namespace engine::test
