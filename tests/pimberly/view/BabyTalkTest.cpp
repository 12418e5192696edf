// The guide bubble: its layout, and closing by its button or the bear only.
#include "pimberly/view/babytalk/BabyTalk.h"

#include "../PimFixture.h"
#include "core/base/BaseScene.h"
#include "engine/anim/Armature.h"
#include "engine/input/TouchDispatcher.h"

using pim::BabyTalk;

namespace {

// The bubble is the scene's only child, so a child count of 0 means that it has closed.
class BabyTalkTest : public PimFixture {
protected:
    void SetUp() override {
        PimFixture::SetUp();
        makePlayer();
        auto scene = std::make_unique<core::BaseScene>();
        scene_ = scene.get();
        engine::Director::instance().runWithScene(std::move(scene));
        bubble = scene_->addChild(std::make_unique<BabyTalk>(2), 9999);
        ticks(1);
    }
    // The tick after the release lets the closing take effect before a test looks at the scene.
    void touch(engine::Vec2 p) {
        touches.touchBegan(scene_, p);
        touches.touchEnded(p);
        ticks(1);
    }
    core::BaseScene* scene_ = nullptr;
    BabyTalk* bubble = nullptr;
    engine::TouchDispatcher touches;
};

}  // namespace

TEST_F(BabyTalkTest, PanelAndBearSitWhereTheyShould) {
    auto* panel = bubble->getPanel();
    // 0.8 * 1024 = 819.2 and 0.3 * 768 = 230.4.
    EXPECT_FLOAT_EQ(panel->getContentSize().width, 0.8f * 1024);
    EXPECT_FLOAT_EQ(panel->getContentSize().height, 0.3f * 768);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(512, 20));
    EXPECT_EQ(bubble->getBear()->getPosition(), engine::Vec2(-120, -80));
    EXPECT_TRUE(engine::ArmatureDataManager::instance().isRegistered(BabyTalk::kBearFile));
}

TEST_F(BabyTalkTest, TouchesOnThePanelDoNothingTheBearCloses) {
    // A looping effect does not end by itself, so its absence later shows that closing stopped it.
    audio().playEffect("music/dialogue_start.mp3", true);
    touch({512, 130});  // the panel's middle
    EXPECT_EQ(bubble->getParent(), scene_);
    // The bear's box is in the panel's coordinates, so the panel converts its middle to the
    // screen.
    const auto box = bubble->getBear()->getBoundingBox();
    const auto world = bubble->getPanel()->convertToWorldSpace(
        {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    touch(world);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    EXPECT_TRUE(audio().loopingEffects().empty());
    // Closing also gives back the bear's animation file, which was registered while the bubble
    // stood.
    EXPECT_FALSE(engine::ArmatureDataManager::instance().isRegistered(BabyTalk::kBearFile));
}

TEST_F(BabyTalkTest, CloseButtonStopsEverySound) {
    audio().playEffect("music/sound_cat.mp3", true);
    const auto size = bubble->getPanel()->getContentSize();
    // The button sits at fractions of the panel: 0.93 * 819.2 + 20 is about 782 and 0.12 * 230.4 +
    // 20 about 48, a point 20 inside its corner.
    touch(bubble->getPanel()->convertToWorldSpace({0.93f * size.width + 20, 0.12f * size.height + 20}));
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    EXPECT_TRUE(audio().loopingEffects().empty());
}
