/*
 * Sends made-up touches through a TouchDispatcher and checks what a button reports, which state it
 * takes and which pixels it draws. The fixture places one 100 by 40 button in the running scene,
 * and its touch and click listeners write into a single list, `events`, so their relative order
 * can be compared. Tests that look at the held state call the dispatcher step by step; the others
 * use tap(). Touch points and pixelAt() share design units with y up, so the point touched can
 * also be sampled.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ImageView.h"
#include "tests/engine/scene_widgets/SceneFixture.h"

namespace engine {
namespace {

using Type = Widget::TouchEventType;

// Flat colours that all differ, so a single sampled pixel tells which image is showing. Black is
// renderFrame()'s default clear colour and means that nothing was drawn there.
constexpr Color4B kPressedGreen{0, 200, 0, 255};
constexpr Color4B kNormalRed{200, 0, 0, 255};
constexpr Color4B kDisabledGrey{90, 90, 90, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

class ButtonTest : public test::SceneFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because it installs the renderer and texture cache and
        // creates the `scene` that the button is added to.
        SceneFixture::SetUp();
        normal = writePng("normal.png", 100, 40, kNormalRed);
        pressed = writePng("pressed.png", 100, 40, kPressedGreen);
        disabled = writePng("disabled.png", 100, 40, kDisabledGrey);
        // Order 1 leaves room for addListenerBeneath() to put its node behind at 0. The scene owns
        // the button; this pointer is good only while the button stays in it.
        button = scene->addChild(Button::create(normal, pressed, disabled), 1);
        button->setPosition({200, 200});  // covers (150, 180)–(250, 220)
        button->addTouchEventListener([this](Widget*, Type t) { events.push_back(name(t)); });
        button->addClickEventListener([this](Widget*) { events.push_back("click"); });
    }

    static std::string name(Type t) {
        switch (t) {
            case Type::BEGAN:
                return "began";
            case Type::MOVED:
                return "moved";
            case Type::ENDED:
                return "ended";
            default:
                return "canceled";
        }
    }

    // A listener on a node behind the button that claims every touch.
    int* addListenerBeneath() {
        // Returning true claims the touch. Only beginnings are counted, so one tap that gets
        // through adds exactly 1.
        auto* back = scene->addChild(Node::create(), 0);
        auto l = std::make_shared<TouchListener>();
        l->onBegan = [this](const Touch&) {
            ++beneath;
            return true;
        };
        back->addTouchListener(l);
        return &beneath;
    }

    void tap(Vec2 down, Vec2 up) {
        touches.touchBegan(scene, down);
        // A move is sent only if the finger went somewhere: a tap in place gives began and ended,
        // a drag has one moved in between. The tests that compare whole event lists depend on
        // this.
        if (!(up == down))
            touches.touchMoved(up);
        touches.touchEnded(up);
    }

    std::string normal, pressed, disabled;
    Button* button = nullptr;
    TouchDispatcher touches;
    std::vector<std::string> events;
    int beneath = 0;
};

TEST_F(ButtonTest, TakesTheNormalImageSizeAndLooksPressedWhileHeld) {
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_TRUE(button->isSwallowTouches());
    // The touch is left open so that the frame below is drawn while the button is held.
    touches.touchBegan(scene, {200, 200});
    EXPECT_EQ(button->getDisplayState(), Button::State::PRESSED);
    EXPECT_EQ(pixelAt(renderFrame(), 200, 200), kPressedGreen);
    touches.touchEnded({200, 200});
    EXPECT_EQ(pixelAt(renderFrame(), 200, 200), kNormalRed);
    button->setEnabled(false);
    EXPECT_EQ(pixelAt(renderFrame(), 200, 200), kDisabledGrey);

    // Without a disabled image the normal one turns grey.
    auto* plain = scene->addChild(Button::create(normal));
    plain->setPosition({600, 600});
    plain->setBright(false);
    const Color4B grey = pixelAt(renderFrame(), 600, 600);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    // The grey is a weighted sum of the channels, with red at 299/1000. Green and blue are 0 here,
    // so 200 * 299 / 1000 = 59 in whole numbers.
    EXPECT_EQ(grey.r, 200 * 299 / 1000);
}

TEST_F(ButtonTest, PressAndReleaseInsideClicksAfterTheRelease) {
    // (210, 205) is still inside the button, which reaches x 250 and y 220, so the release counts
    // as a click.
    tap({200, 200}, {210, 205});
    EXPECT_EQ(events, (std::vector<std::string>{"began", "moved", "ended", "click"}));
}

TEST_F(ButtonTest, ReleaseOutsideCancelsWithoutClick) {
    // The button goes on receiving the touch after it leaves the rectangle, hence the moved. Only
    // the release point decides between ended and canceled.
    tap({200, 200}, {400, 400});
    EXPECT_EQ(events, (std::vector<std::string>{"began", "moved", "canceled"}));
    EXPECT_EQ(button->getDisplayState(), Button::State::NORMAL);
}

TEST_F(ButtonTest, SwallowHidesTheTouchFromListenersBeneath) {
    addListenerBeneath();
    tap({200, 200}, {200, 200});
    EXPECT_EQ(beneath, 0);
    // Without swallowing, one touch serves both: the button clicks a second time and the node
    // beneath gets its first touch.
    button->setSwallowTouches(false);
    tap({200, 200}, {200, 200});
    EXPECT_EQ(beneath, 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "click"), 2);
    tap({600, 600}, {600, 600});  // off the button: it passes to the node beneath
    EXPECT_EQ(beneath, 2);
}

TEST_F(ButtonTest, IgnoresTouchesWhenDisabledHiddenOrOffItsRectangle) {
    auto* parent = scene->addChild(Node::create(), 2);
    auto* inner = parent->addChild(Button::create(normal));
    inner->setPosition({500, 500});
    int clicks = 0;
    inner->addClickEventListener([&](Widget*) { ++clicks; });

    // Each obstacle is set alone and undone before the next, so every tap is refused for one
    // reason. Hiding the parent must be enough, though the inner button itself stays visible and
    // enabled.
    parent->setVisible(false);
    tap({500, 500}, {500, 500});
    parent->setVisible(true);
    inner->setEnabled(false);
    tap({500, 500}, {500, 500});
    inner->setEnabled(true);
    inner->setTouchEnabled(false);
    tap({500, 500}, {500, 500});
    inner->setTouchEnabled(true);
    // The button is 100 wide and centred on x 500, so its right edge is at 550 and this tap lands
    // one unit past it.
    tap({551, 500}, {551, 500});
    EXPECT_EQ(clicks, 0);

    // The hit test follows the world transform: scaled twice about (500, 500) it reaches x 600.
    parent->setScale(2);
    // With the anchor at the origin, a point p of the parent lands at 2p - 500. So 500 stays at
    // 500, the right edge 550 moves to 600, and the tap at 590 falls inside.
    parent->setAnchorPoint({0, 0});
    parent->setPosition({-500, -500});
    tap({590, 500}, {590, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressedActionZoomsTheImageWhileHeld) {
    button->setPressedActionEnabled(true);
    touches.touchBegan(scene, {200, 200});
    // The zoom applies to the images alone and is in force as soon as the touch begins; no tick is
    // needed to reach it or to undo it.
    EXPECT_FLOAT_EQ(button->getImageScale(), 1.1f);
    EXPECT_EQ(button->getScale(), 1);  // the node itself keeps its scale for the click effect
    touches.touchEnded({200, 200});
    EXPECT_FLOAT_EQ(button->getImageScale(), 1);
}

TEST_F(ButtonTest, NineSliceSizeAndCentredTitle) {
    auto* b = scene->addChild(Button::create(normal));
    b->setScale9Enabled(true);
    // In the 100 by 40 picture this centre leaves a margin of 10 on every side.
    b->setCapInsets(Rect(10, 10, 80, 20));
    b->setContentSize({300, 90});
    b->setTitleText("确定");
    EXPECT_EQ(b->getContentSize(), Size(300, 90));
    Label* title = b->getTitleRenderer();
    EXPECT_EQ(title->getString(), "确定");
    // Half of the 300 by 90 size set above, not of the picture's own 100 by 40.
    EXPECT_EQ(title->getPosition(), Vec2(150, 45));
    // No font size was set, so this is the default.
    EXPECT_EQ(title->getSystemFontSize(), 24);
    b->loadTextureNormal(pressed);  // a sized button keeps its size
    EXPECT_EQ(b->getContentSize(), Size(300, 90));
}

TEST_F(ButtonTest, RemovingItselfOrThrowingInTheClickIsSafe) {
    std::vector<std::string> errors;
    // The handler writes to a local vector by reference, so the old one must be restored before
    // the test returns.
    auto oldHandler = setErrorHandler([&](const std::string& m, const std::string&) { errors.push_back(m); });
    button->addClickEventListener([](Widget* w) {
        // The button leaves the scene while its own click is still being delivered, and then the
        // listener throws. The exception must end up in the error handler instead of escaping
        // through touchEnded().
        w->removeFromParent();
        throw std::runtime_error("boom");
    });
    tap({200, 200}, {200, 200});
    Director::instance().tick(1.f / 60);
    setErrorHandler(oldHandler);
    EXPECT_EQ(errors, std::vector<std::string>{"boom"});
    // Asks the scene rather than `button`, which may no longer point to a live node after its
    // removal.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    tap({200, 200}, {200, 200});  // nothing left to touch
}

TEST_F(ButtonTest, MissingImagesLogAndDrawNothing) {
    std::vector<std::string> lines;
    auto old = setLogSink([&](LogLevel, std::string_view s) { lines.emplace_back(s); });
    auto* b = scene->addChild(Button::create("image/none.png"));
    auto* v = scene->addChild(ImageView::create("image/none2.png"));
    auto* s = scene->addChild(Scale9Sprite::create("image/none3.png", Rect(1, 1, 1, 1)));
    s->setPreferredSize({50, 50});
    b->setPosition({600, 600});
    const auto px = renderFrame();
    setLogSink(old);
    // One line for each of the three missing pictures. The sink is still in place during
    // renderFrame(), so this also shows that drawing them logs nothing more.
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(b->getContentSize(), Size());
    EXPECT_FALSE(v->hasImage());
    EXPECT_EQ(pixelAt(px, 600, 600), kBlack);
}

}  // namespace
}  // namespace engine
