/*
 * Drives wrapped buttons with touches and checks the scale they show while pressed and after
 * release, and what a click calls. A wrapped button grows by a fixed 0.1 over a resting scale
 * taken when it is wrapped, and each release goes back to that scale. The sound hook belongs to
 * the shared effect object, not to a button, so setting it affects buttons wrapped earlier.
 */
#include "core/effect/ButtonEffect.h"

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/ui/Button.h"

namespace {

class ButtonEffectTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The button's picture, 100 by 60. Even at scale 2 it covers 200 by 120, so a touch at
        // (300, 300) hits it and one at (800, 700) is well outside.
        writePng("res/btn.png", 100, 60);
        runScene();
    }
    engine::Button* addButton(float scale) {
        auto* b = engine::Director::instance().getRunningScene()->addChild(engine::Button::create("btn.png"));
        b->setPosition(300, 300);
        b->setScale(scale);
        return b;
    }
    core::ButtonEffect& effect() { return *core::G().ButtonEffect; }
};

TEST_F(ButtonEffectTest, PressShowsRestingScalePlusOneTenth) {
    struct Case {
        float scale;
        bool isCCS;
        float pressed, released;
    };
    // The step is added, not multiplied: 0.8 gives 0.9, not 0.88. With isCCS set the resting scale
    // counts as 1 whatever the button has, so 0.8 shows 1.1 pressed and 1 released.
    const Case cases[] = {{0.8f, false, 0.9f, 0.8f}, {1, false, 1.1f, 1}, {0.8f, true, 1.1f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << (c.isCCS ? " editor" : ""));
        auto* b = addButton(c.scale);
        effect().addClickEffect(
            b, [] {}, c.isCCS);
        touches.touchBegan(engine::Director::instance().getRunningScene(), {300, 300});
        EXPECT_FLOAT_EQ(b->getScale(), c.pressed);
        touches.touchMoved({800, 700});  // slid off: released
        EXPECT_FLOAT_EQ(b->getScale(), c.released);
        touches.touchMoved({300, 300});
        EXPECT_FLOAT_EQ(b->getScale(), c.pressed);
        touches.touchEnded({300, 300});
        EXPECT_FLOAT_EQ(b->getScale(), c.released);
        // All cases use the same spot, so the old button must go before the next one is touched.
        b->removeFromParent();
    }
}

TEST_F(ButtonEffectTest, ScaledLaterReturnsToTheScaleItHadWhenWrapped) {
    auto* b = addButton(0.8f);
    effect().addClickEffect(b, [] {});
    b->setScale(2);
    tap({300, 300});
    // The scale of 2 set after wrapping is lost: the release restores the 0.8 remembered at the
    // wrap.
    EXPECT_FLOAT_EQ(b->getScale(), 0.8f);
}

TEST_F(ButtonEffectTest, ClickRunsTheHookFirstWhenSet) {
    std::vector<std::string> calls;
    auto* b = addButton(1);
    effect().addClickEffect(b, [&] { calls.push_back("click"); });
    tap({300, 300});
    EXPECT_EQ(calls, std::vector<std::string>{"click"});

    calls.clear();
    // Set after the button was wrapped, yet the next tap runs it, so the hook is looked up at
    // click time.
    effect().buttonMusicFun = [&] { calls.push_back("hook"); };
    tap({300, 300});
    EXPECT_EQ(calls, (std::vector<std::string>{"hook", "click"}));

    calls.clear();
    tap({800, 700});  // beside the button
    EXPECT_TRUE(calls.empty());
    // A null button is accepted and ignored; getting past this call is the check.
    effect().addClickEffect(nullptr, [] {});
}

}  // namespace
