// The waiting overlay: it closes on the end of the wait and on every failed request, all open
// overlays at once, and keeps its animation and the core folder only while it lives.
#include "core/view/WaitingDialog.h"

#include <gtest/gtest.h>

#include "PeripheryFixture.h"
#include "core/global/CoreGlobal.h"
#include "engine/anim/Armature.h"
#include "engine/scene/LayerColor.h"

namespace {

using core::WaitingDialog;

// The overlays are owned by the scene and may be gone after any message, so the tests hold them by
// plain pointers and ask the scene before using one again.
class WaitingDialogTest : public PeripheryFixture {
protected:
    void SetUp() override {
        PeripheryFixture::SetUp();
        scene = runScene();
    }
    WaitingDialog* show() { return core::G().GFuncs->showWin(std::make_unique<WaitingDialog>()); }
    // Compares addresses and never looks into the node, so it may be asked about an overlay that
    // has already been destroyed. The children are held in one variable so that both iterators
    // belong to the same list.
    [[nodiscard]] bool onScene(const engine::Node* n) const {
        auto c = scene->getChildren();
        return std::find(c.begin(), c.end(), n) != c.end();
    }

    engine::Scene* scene = nullptr;
};

TEST_F(WaitingDialogTest, EveryOpenOverlayClosesOnTheEndOfTheWaitOrAFailure) {
    const char* names[] = {core::CoreMesgType::hideWaiting, core::CoreMesgType::httpFailed,
                           core::CoreMesgType::httpDataError, core::CoreMesgType::httpOperatingFailed};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto* first = show();
        // Two overlays are open at once, so one message has to reach the second even though the
        // first leaves while it is being handled.
        auto* second = show();
        ticks(1);
        EXPECT_TRUE(coreFolderOnList());
        bus().sendMessage(core::MessageManager::msg(name, {{"data", {{"function_id", 30001}}}}));
        EXPECT_FALSE(onScene(first));
        EXPECT_FALSE(onScene(second));
        // A listener left behind would be called for an overlay that no longer exists.
        EXPECT_EQ(bus().listenerCount(core::CoreMesgType::hideWaiting), 0u);
        EXPECT_FALSE(coreFolderOnList());
        ticks(1);
    }
    auto* stays = show();
    bus().sendMessage(core::MessageManager::msg(core::CoreMesgType::httpData, {{"data", {{"result", 0}}}}));
    bus().sendMessage(core::MessageManager::msg(core::CoreMesgType::showWaiting));
    EXPECT_TRUE(onScene(stays)) << "a reply or another wait does not end it";
}

TEST_F(WaitingDialogTest, DimsBlocksAndShowsTheAnimationOnlyWhileItLives) {
    ASSERT_TRUE(useGeneratedResources()) << "the generated resources: cmake --build <dir> --target assets";
    bool beneath = false;
    auto* under = scene->addChild(engine::Node::create());
    auto listener = std::make_shared<engine::TouchListener>();
    // The assignment is also the return value: the node notes the touch and claims it.
    listener->onBegan = [&](const engine::Touch&) { return beneath = true; };
    under->addTouchListener(listener);

    auto* overlay = show();
    EXPECT_EQ(overlay->getName(), "waiting");
    // 180 of 255 is about 70 percent, so the scene still shows through.
    EXPECT_EQ(overlay->getColorLayer()->getOpacity(), 180);
    auto& armatures = engine::ArmatureDataManager::instance();
    EXPECT_TRUE(armatures.isRegistered(WaitingDialog::kArmatureFile));
    ASSERT_NE(overlay->getArmature(), nullptr);
    EXPECT_TRUE(overlay->getArmature()->hasData());
    EXPECT_TRUE(overlay->getArmature()->getAnimation()->isPlaying());
    // Half of 1024 by 768, the middle of a screen of that size.
    EXPECT_EQ(overlay->getArmature()->getPosition(), engine::Vec2(512, 384));
    EXPECT_EQ(overlay->getArmature()->getLocalZOrder(), 100);
    advance(0.3f);
    writeFrame("waiting");

    tap({100, 100});
    EXPECT_FALSE(beneath);
    bus().sendMessage(core::MessageManager::msg(core::CoreMesgType::hideWaiting));
    // The overlay is gone by now, so the check goes through the static file name and not through
    // the pointer.
    EXPECT_FALSE(armatures.isRegistered(WaitingDialog::kArmatureFile));
    // The same tap now gets through, which shows that the overlay, and not a deaf listener,
    // stopped the first one.
    tap({100, 100});
    EXPECT_TRUE(beneath);
}

// An overlay that never entered a scene never leaves one either, so the clean-up cannot depend on
// the exit alone.
TEST_F(WaitingDialogTest, DroppedUnshownItStillTakesTheFolderOff) {
    { auto unshown = std::make_unique<WaitingDialog>(); }
    EXPECT_FALSE(coreFolderOnList());
}

TEST_F(WaitingDialogTest, ShownAgainAfterLeavingStillCloses) {
    auto* overlay = show();
    // Detaching hands over ownership. Were the result not kept, the overlay would be destroyed
    // here.
    auto kept = overlay->detachFromParent();
    EXPECT_EQ(bus().listenerCount(core::CoreMesgType::hideWaiting), 0u) << "the exit dropped them";
    // The kept pointer has the type of the base class, so it is released and wrapped again as the
    // dialog. Entering the scene must register the listeners anew, since the exit removed them.
    overlay =
        scene->addChild(std::unique_ptr<WaitingDialog>(static_cast<WaitingDialog*>(kept.release())), 9999);
    bus().sendMessage(core::MessageManager::msg(core::CoreMesgType::httpFailed));
    EXPECT_FALSE(onScene(overlay));
}

}  // namespace
