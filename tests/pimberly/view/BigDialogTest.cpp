// The house-entry dialog: where it grows from, its rays, and its two ways out.
#include "pimberly/view/bigdialog/BigDialog.h"

#include "../PimFixture.h"
#include "core/base/BaseScene.h"
#include "pimberly/scenes/StudayScene.h"

using engine::Vec2;
using pim::BigDialog;

namespace {

// Starts from an empty scene without a dialog, so that each test chooses the house, the offset and
// the callback.
class BigDialogTest : public PimFixture {
protected:
    void SetUp() override {
        PimFixture::SetUp();
        makePlayer();
        auto scene = std::make_unique<core::BaseScene>();
        scene_ = scene.get();
        engine::Director::instance().runWithScene(std::move(scene));
    }
    // The scene owns the dialog, so the pointer must not be used once the dialog has closed.
    BigDialog* show(int house, float offset, std::function<void()> cb = {}) {
        return scene_->addChild(std::make_unique<BigDialog>(house, offset, std::move(cb)), 9999);
    }
    core::BaseScene* scene_ = nullptr;
};

}  // namespace

// The start is the house's place with the offset added to x: 2408 - 2000 = 408. Houses 0 and 99
// have no row, so the offset alone counts and y is 0.
TEST_F(BigDialogTest, GrowsFromTheHousePictureOrTheOffsetWithoutARow) {
    struct Case {
        int house;
        float offset;
        Vec2 start;
    };
    // House 7's first row is its picture (row 4), not its door spot (row 7).
    const Case cases[] = {
        {7, 0, {2408, 560}}, {7, -2000, {408, 560}}, {99, -300, {-300, 0}}, {0, -50, {-50, 0}}};
    for (const auto& c : cases) {
        BigDialog* d = show(c.house, c.offset);
        EXPECT_EQ(d->growthStart(), c.start) << c.house << " " << c.offset;
        // Taken away in each pass, so that the dialogs do not pile up in the scene.
        d->closeSelf();
    }
}

TEST_F(BigDialogTest, FrameReachesTheCentreInHalfASecondThenTheRaysTurn) {
    BigDialog* d = show(1, 0);
    ticks(1);
    // The tolerance allows for what the first tick has already grown.
    EXPECT_NEAR(d->getFrame()->getScale(), 0.01f, 0.05f);
    EXPECT_FALSE(d->raysShown());
    // A little over the half second of growth, because the rays come only when the frame has
    // arrived.
    seconds(0.55f);
    EXPECT_EQ(d->getFrame()->getPosition(), Vec2(512, 384));
    EXPECT_FLOAT_EQ(d->getFrame()->getScale(), 1);
    EXPECT_TRUE(d->raysShown());
}

TEST_F(BigDialogTest, CloseRunsTheCallbackFirstAndAnEarlyCloseLeavesNoTimer) {
    bool calledWhileShown = false;
    BigDialog* d = nullptr;
    // The callback holds d by reference. It runs during close, long after show has filled d in, so
    // it can ask whether the dialog is still in the scene.
    d = show(2, 0, [&] { calledWhileShown = d->getParent() != nullptr; });
    ticks(5);
    d->close();
    EXPECT_TRUE(calledWhileShown);
    ticks(1);
    // The growth was cut short, so its timer has to go with the dialog; one left behind would fire
    // on a destroyed object during the next second.
    EXPECT_EQ(engine::Director::instance().getScheduler().count(), 0u);
    seconds(1);
    // Without a callback it only goes.
    show(3, 0)->close();
    ticks(1);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(BigDialogTest, EnterOpensTheStudyScreenWithoutTheCallback) {
    bool called = false;
    BigDialog* d = show(5, 0, [&] { called = true; });
    d->enterHouse();
    ticks(1);
    // The callback belongs to closing; entering the house replaces the scene and must skip it.
    EXPECT_FALSE(called);
    EXPECT_NE(dynamic_cast<pim::StudayScene*>(engine::Director::instance().getRunningScene()), nullptr);
}

// The inner braces destroy the dialog before the count is taken. It was never added to a scene, so
// its destructor path alone must leave no timer.
TEST_F(BigDialogTest, ADialogNeverShownLeavesNoTimer) {
    { BigDialog dropped(4, 0); }
    EXPECT_EQ(engine::Director::instance().getScheduler().count(), 0u);
    seconds(1);
}
