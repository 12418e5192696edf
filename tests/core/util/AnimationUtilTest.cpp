/*
 * Checks that numbered sprite frames are gathered into a playable animation and that an index is
 * put into a name pattern. The fixture registers a few frames of one small picture, and the tests
 * compare frame counts, timing and the frame a sprite ends on.
 */
#include "core/util/AnimationUtil.h"

#include <gtest/gtest.h>

#include "../base/CoreFixture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace {

class AnimationUtilTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        writePng("res/ani/bee.png", 8, 8);
        auto tex = engine::TextureCache::instance().addImage("ani/bee.png");
        // Number 4 is left out on purpose, to give the ranges below a gap.
        for (int i : {1, 2, 3, 5}) {
            auto f = engine::SpriteFrame::ofTexture(tex);
            engine::SpriteFrameCache::instance().addSpriteFrame(f, "bee_" + std::to_string(i) + ".png");
        }
    }
};

TEST_F(AnimationUtilTest, FramesByIndexSkippingUnregisteredNames) {
    struct Case {
        int begin, end;
        size_t frames;
    };
    // From 1 to 10 finds 1, 2, 3 and 5, so 4 frames; 2 to 5 finds 3. A begin above the end still
    // gives one frame, and 4 to 4 finds none.
    const Case cases[] = {{1, 10, 4}, {3, 2, 1}, {4, 4, 0}, {2, 5, 3}};
    for (const auto& c : cases) {
        auto [action, frames] = core::createAnimate("bee_%d.png", std::nullopt, c.begin, c.end);
        EXPECT_EQ(frames.size(), c.frames) << c.begin << ".." << c.end;
        ASSERT_TRUE(action);
        EXPECT_FLOAT_EQ(action->getAnimation()->getDelayPerUnit(), 0.3f);
        // An empty range still returns an action, with duration 0.
        EXPECT_FLOAT_EQ(action->getDuration(), 0.3f * c.frames);
    }
    auto [action, frames] = core::createAnimate("bee_%d.png", 0.1f, 1, 2);
    EXPECT_FLOAT_EQ(action->getAnimation()->getDelayPerUnit(), 0.1f);

    auto* sprite = runScene()->addChild(engine::Sprite::create());
    sprite->runAction(std::move(action));
    // Two frames at 0.1 last 0.2 seconds, so 0.25 is past the end and the last frame stays on the
    // sprite.
    advance(0.25f);
    EXPECT_EQ(sprite->getSpriteFrame(), frames[1]);
}

TEST(AnimationUtilFormat, Placeholders) {
    EXPECT_EQ(core::formatIndex("a%db", 7), "a7b");
    EXPECT_EQ(core::formatIndex("a%sb", 12), "a12b");
    EXPECT_EQ(core::formatIndex("a%02d.png", 3), "a03.png");
    // A percent sign that starts no placeholder is left in the text.
    EXPECT_EQ(core::formatIndex("100%.png", 3), "100%.png");
}

}  // namespace
