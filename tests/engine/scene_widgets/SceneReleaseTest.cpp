// Replacing a scene returns what only the old scene used: its textures and sprite frames leave
// the caches once it is destroyed, while what a live node holds stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

class SceneReleaseTest : public engine::test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        SpriteFrameCache::install(std::make_unique<SpriteFrameCache>());
    }
    void TearDown() override {
        Director::reset();
        SpriteFrameCache::reset();
        SceneFixture::TearDown();
    }
    static bool cached(const std::string& file) { return TextureCache::instance().find(file) != nullptr; }
    static void tick() { Director::instance().tick(1.0f / 60); }
};

TEST_F(SceneReleaseTest, ReplacingASceneReleasesWhatNoLiveNodeHolds) {
    const std::string shared = writePng("shared.png", 8, 8, {255, 0, 0, 255});
    const std::string oldOnly = writePng("old.png", 8, 8, {0, 255, 0, 255});
    const std::string sheet = writePng("sheet.png", 8, 8, {0, 0, 255, 255});
    const std::string held = writePng("held.png", 8, 8, {9, 9, 9, 255});
    scene->addChild(Sprite::create(shared));
    scene->addChild(Sprite::create(oldOnly));
    SpriteFrameCache::instance().addSpriteFrame(
        SpriteFrame::ofTexture(TextureCache::instance().addImage(sheet)), "old_frame.png");
    scene->addChild(Sprite::createWithSpriteFrameName("old_frame.png"));
    // Held by something that is not a node (an armature's sheets, a widget's frame).
    std::shared_ptr<Texture> keeper = TextureCache::instance().addImage(held);

    // The next scene is built while the old one still runs, as scenes are.
    auto next = Scene::create();
    Sprite* kept = next->addChild(Sprite::create(shared));
    Director::instance().replaceScene(std::move(next));
    tick();

    EXPECT_TRUE(cached(shared));
    EXPECT_TRUE(cached(held));
    EXPECT_FALSE(cached(oldOnly));
    EXPECT_FALSE(cached(sheet));
    EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrameByName("old_frame.png"), nullptr);
    EXPECT_EQ(kept->getSpriteFrame()->texture, TextureCache::instance().find(shared))
        << "the live sprite keeps its texture";
    EXPECT_EQ(pixelAt(renderFrame(), 0, 0), (Color4B{255, 0, 0, 255}));

    // A released picture comes back when a later scene asks for it.
    auto again = Scene::create();
    again->addChild(Sprite::create(oldOnly));
    Director::instance().replaceScene(std::move(again));
    tick();
    EXPECT_TRUE(cached(oldOnly));
    EXPECT_FALSE(cached(shared));
}

TEST_F(SceneReleaseTest, WithinOneSceneTheCacheKeepsWhatWasLoaded) {
    const std::string file = writePng("dialog.png", 8, 8, {1, 2, 3, 255});
    Sprite* s = scene->addChild(Sprite::create(file));
    s->removeFromParent();
    for (int i = 0; i < 3; ++i)
        tick();
    EXPECT_TRUE(cached(file)) << "only a scene change releases";
}

// Within a scene, pictures that no node holds any more stay for a quick reuse up to the cache's
// budget; past it, the least recently asked-for go first, and a held one never does.
TEST_F(SceneReleaseTest, UnusedPicturesBeyondTheBudgetGoLeastRecentlyAskedFirst) {
    std::vector<std::string> files;
    for (int i = 0; i < 4; ++i)
        files.push_back(writePng("card" + std::to_string(i) + ".png", 8, 8, {0, 0, 0, 255}));
    auto& cache = TextureCache::instance();
    cache.setUnusedBudget(2 * 8 * 8 * 4);  // two of them
    Sprite* held = scene->addChild(Sprite::create(files[0]));
    for (int i = 1; i < 4; ++i)
        (void)cache.addImage(files[i]);  // shown once, then gone
    (void)cache.addImage(files[1]);      // asked for again: now the most recent
    tick();
    EXPECT_TRUE(cached(files[0])) << "held by a live sprite";
    EXPECT_TRUE(cached(files[1]));
    EXPECT_FALSE(cached(files[2])) << "the least recently asked-for unused picture";
    EXPECT_TRUE(cached(files[3]));
    EXPECT_EQ(cache.unusedBytes(), 2u * 8 * 8 * 4);

    held->removeFromParent();
    tick();
    tick();
    EXPECT_FALSE(cached(files[0])) << "once unused it is the oldest";
    EXPECT_EQ(cache.size(), 2u);
}

}  // namespace
