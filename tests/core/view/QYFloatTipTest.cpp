/*
 * Follows a floating tip through its life: it pops up, rests, flies off and is removed, either on
 * its own timer or early through a touch or a call to close. The fixture supplies the panel
 * images, a running scene and a bus listener that counts close messages. While a tip lives, its
 * image folder is on the file search paths, and the tests check that it is taken off again.
 */
#include "core/view/tip/QYFloatTip.h"

#include <gtest/gtest.h>

#include "../base/CoreFixture.h"
#include "core/global/CoreGlobal.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"

namespace {

using core::QYFloatTip;

class QYFloatTipTest : public CoreFixture {
protected:
    void SetUp() override {
        // The base's SetUp does not run by itself once it is overridden, and the steps below build
        // on it.
        CoreFixture::SetUp();
        writePng("res/coreres/ui00_all_promptB.png", 120, 110);
        writePng("res/coreres/ui00_all_promptB1.png", 80, 40);
        scene = runScene();
        bus().addMessage(this, core::CoreMesgType::closeCoreQYFloatTip, "_count",
                         [this](const engine::Json&) { ++closed; });
    }
    // The scene owns the tip, so the returned pointer must not be dereferenced once the tip has
    // gone.
    QYFloatTip* show(const std::string& text) {
        return core::G().GFuncs->showWin(
            std::make_unique<QYFloatTip>(engine::Json{{"msg", "x"}, {"info", text}}));
    }
    // Compares addresses without looking into the tip, which lets tests ask about one that has
    // already been removed.
    [[nodiscard]] bool onScene(const QYFloatTip* tip) const {
        auto c = scene->getChildren();
        return std::find(c.begin(), c.end(), tip) != c.end();
    }
    static bool coreFolderOnList() {
        for (const auto& p : engine::FileUtils::instance().searchPaths())
            if (p.find("coreres") != std::string::npos)
                return true;
        return false;
    }

    engine::Scene* scene = nullptr;
    int closed = 0;
};

// The tip grows for 0.2 s, rests until 2.7 s and flies for another 0.2 s, which makes 2.9 s.
TEST_F(QYFloatTipTest, UntouchedTipGrowsStaysAndFliesAwayAt2_9Seconds) {
    auto* tip = show("网络错误");
    ASSERT_TRUE(tip);
    EXPECT_TRUE(coreFolderOnList());
    EXPECT_EQ(tip->getInfoLabel()->getString(), "网络错误");
    auto* bg = tip->getBg();
    const engine::Vec2 centre = bg->getPosition();
    EXPECT_EQ(centre, engine::Vec2(512, 384));
    EXPECT_EQ(bg->getContentSize(), engine::Size(566, 356));
    EXPECT_FLOAT_EQ(bg->getScale(), 0.2f);
    EXPECT_TRUE(bg->hasImage()) << "found in res/coreres while the tip lives";
    engine::Director::instance().drawScene(engine::Renderer::instance());

    advance(0.2f);
    EXPECT_FLOAT_EQ(bg->getScale(), 1);
    advance(2.5f);
    EXPECT_EQ(bg->getPosition(), centre) << "still until 2.7 s";
    advance(0.1f);
    // 0.2 + 2.5 + 0.1 = 2.8 s, half-way through the flight.
    EXPECT_NEAR(bg->getPositionY(), centre.y + 250, 1);
    EXPECT_TRUE(onScene(tip));
    advance(0.1f);
    EXPECT_FALSE(onScene(tip));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(coreFolderOnList());
    // Three more seconds would bring out a second close message if a timer had been left running.
    advance(3);
    EXPECT_EQ(closed, 1);
}

TEST_F(QYFloatTipTest, TouchFliesAtOnceFromTheScaleReached) {
    auto* tip = show("a");
    advance(0.1f);
    const float reached = tip->getBg()->getScale();
    EXPECT_GT(reached, 0.2f);
    EXPECT_LT(reached, 1);
    // The touch comes at 0.1 s, in the middle of growing, and the 0.2 s flight starts from there,
    // so the tip is gone at 0.3 s.
    tap({10, 10});  // anywhere
    advance(0.1f);
    EXPECT_FLOAT_EQ(tip->getBg()->getScale(), reached) << "the pop-up stopped where it was";
    advance(0.1f);
    EXPECT_FALSE(onScene(tip));
    EXPECT_EQ(closed, 1);
}

TEST_F(QYFloatTipTest, SecondCloseRestartsTheFlightAndRemovesOnce) {
    auto* tip = show("a");
    tip->close();
    advance(0.1f);
    tip->close();
    // Now at 0.25 s. The first flight would have ended at 0.2 s, but the second began at 0.1 s and
    // ends at 0.3 s.
    advance(0.15f);
    EXPECT_TRUE(onScene(tip)) << "the last flight started lasts 0.2 s";
    advance(0.05f);
    EXPECT_FALSE(onScene(tip));
    EXPECT_EQ(closed, 1);
}

TEST_F(QYFloatTipTest, StackedTipsNewestOnTopEachOnItsOwnTimer) {
    auto* first = show("one");
    advance(1);
    auto* second = show("two");
    std::vector<engine::Node*> order;
    scene->collectInDrawOrder(order);
    EXPECT_LT(std::find(order.begin(), order.end(), first), std::find(order.begin(), order.end(), second));

    // The first tip reaches 1 + 1.9 = 2.9 s here, while the second, shown one second later, has
    // one more to go.
    advance(1.9f);
    EXPECT_FALSE(onScene(first));
    EXPECT_TRUE(onScene(second));
    EXPECT_EQ(closed, 1);
    advance(1);
    EXPECT_FALSE(onScene(second));
    EXPECT_EQ(closed, 2);
}

TEST_F(QYFloatTipTest, OneTouchClosesEveryTipAndStillReachesBeneath) {
    bool beneath = false;
    auto* under = scene->addChild(engine::Node::create());
    auto listener = std::make_shared<engine::TouchListener>();
    // The assignment also serves as the return value, so the listener both notes the touch and
    // claims it.
    listener->onBegan = [&](const engine::Touch&) { return beneath = true; };
    under->addTouchListener(listener);
    show("one");
    show("two");
    tap({500, 400});
    EXPECT_TRUE(beneath);
    advance(0.2f);
    EXPECT_EQ(closed, 2);
}

TEST_F(QYFloatTipTest, GoneWithItsSceneStillTakesTheFolderOff) {
    show("a");
    EXPECT_TRUE(coreFolderOnList());
    // A tip that leaves with its scene sends no close message, yet still has to clean up the
    // search path.
    engine::Director::instance().replaceScene(engine::Scene::create());
    ticks(1);
    EXPECT_FALSE(coreFolderOnList());
    EXPECT_EQ(closed, 0);
    // A configuration without text shows an empty panel.
    auto* tip = core::G().GFuncs->showWin(std::make_unique<QYFloatTip>(engine::Json::object()));
    EXPECT_EQ(tip->getInfoLabel()->getString(), "");
}

}  // namespace
