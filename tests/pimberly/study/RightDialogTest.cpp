// The celebration: its timeline, the arm as the only way out, and leaving early.
#include "StudyFixture.h"
#include "engine/anim/Armature.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/view/rightdialog/RightDialog.h"

namespace {

// `dialog` and `scene` are borrowed pointers: the scene graph owns both objects, and the counters
// live in the fixture so they can still be read once the dialog is gone.
class RightDialogTest : public StudyFixture {
protected:
    void SetUp() override {
        StudyFixture::SetUp();
        writePng("image/right/role1.png", 400, 500);
        writePng("image/right/role1_1.png", 150, 120);
        scene = runScene();
        auto under = engine::Node::create();
        auto l = std::make_shared<engine::TouchListener>();
        // Claims whatever touch reaches it, so `beneath` stays 0 only while the dialog keeps
        // touches to itself.
        l->onBegan = [this](const engine::Touch&) {
            ++beneath;
            return true;
        };
        under->addTouchListener(l);
        scene->addChild(std::move(under));
        // The lambda reads `dialog`, which gets its value when showWin returns. That works because
        // the callback runs later, on a tap.
        dialog = core::G().GFuncs->showWin(std::make_unique<pim::RightDialog>([this] {
            ++calls;
            stillThere = dialog->isRunning();
        }));
    }
    // The arm's middle on the screen.
    engine::Vec2 arm() const { return dialog->getArm()->convertToWorldSpace({75, 60}); }

    engine::Scene* scene = nullptr;
    pim::RightDialog* dialog = nullptr;
    int beneath = 0;
    int calls = 0;
    bool stillThere = false;
};

TEST_F(RightDialogTest, TheTimelineGrowsTheAnimationThenRaysParticlesAndTheCharacter) {
    ticks(1);
    ASSERT_NE(dialog->getFly(), nullptr);
    EXPECT_EQ(dialog->getFly()->getLocalZOrder(), pim::RightDialog::kFlyZ);
    // Frames count from the first tick: 1 + 27 puts the next check at about 0.47 s, and the 3
    // frames after it pass the half second at which the rays come in.
    advance(0.45f);
    EXPECT_FALSE(dialog->raysShown());
    advance(0.05f);
    EXPECT_TRUE(dialog->raysShown());
    EXPECT_EQ(dialog->particleCount(), 0);
    advance(0.1f);
    EXPECT_NEAR(dialog->getFly()->getScale(), 1.1f, 0.02f);
    EXPECT_EQ(dialog->particleCount(), 3);
    advance(0.4f);
    EXPECT_EQ(dialog->getRole(), nullptr);  // 1.1 s: still waiting
    advance(0.2f);
    ASSERT_NE(dialog->getRole(), nullptr);
    advance(0.5f);
    EXPECT_EQ(dialog->getRole()->getPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(dialog->getFly()->getScale(), 1.f);
    EXPECT_EQ(dialog->getArm()->getLocalZOrder(), -10);
    EXPECT_NE(dialog->getArm()->getRotation(), 0.f);  // swinging
}

TEST_F(RightDialogTest, OnlyTheArmClosesItAndTheCallbackRunsOnceBeforeRemoval) {
    ticks(1);
    tap(512, 384);
    advance(1.0f);
    tap(200, 200);  // where the arm will be: not yet there
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(beneath, 0);  // nothing under the dialog hears a touch
    advance(0.8f);
    const engine::Vec2 p = arm();
    // After the closing tap `dialog` points at a destroyed object, so the checks use this weak
    // token and `stillThere`, which the callback set while the dialog still existed.
    const std::weak_ptr<void> life = dialog->lifeToken();  // the tap's last frame destroys it
    tap(p.x, p.y);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(stillThere);
    EXPECT_TRUE(life.expired());
    // A second tap on the same spot, with the dialog gone, must not run the callback again.
    tap(p.x, p.y);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(logged("big 推出"));
    EXPECT_FALSE(engine::ArmatureDataManager::instance().isRegistered(pim::RightDialog::kFlyFile));
}

TEST_F(RightDialogTest, ADialogRemovedBeforeHalfASecondNeverShowsItsRays) {
    ticks(1);
    // `dialog` isn't read after this; a full second then runs past the half-second step.
    dialog->removeFromParent();
    advance(1.0f);  // the ray step was cancelled with the dialog
    EXPECT_EQ(calls, 0);
}

}  // namespace
