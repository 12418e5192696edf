/*
 * Feeds touches through a dispatcher into a scene with a scroll view and reads back the content
 * offset, the button events and, for clipping, the drawn pixels. Time passes only when the
 * Director is ticked, so a test drags, checks the offset at the release, then settles and checks
 * where the glide or spring-back ended. The fixture's view, button and event list are made anew
 * for each test; a test that needs other settings changes them before its first touch.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Button.h"
#include "tests/engine/scene_widgets/SceneFixture.h"

namespace engine {
namespace {

using Type = Widget::TouchEventType;

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
// One frame at 60 per second, in seconds.
constexpr float kStep = 1.f / 60;

// The map's set-up: a horizontal, bounce-free view over the screen on a 5530-wide content, with
// a house button (swallowing off) on it.
class ScrollViewTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        view = scene->addChild(ScrollView::create());
        view->setContentSize({1024, 768});
        view->setDirection(ScrollView::Direction::HORIZONTAL);
        view->setBounceEnabled(false);
        // Content wider than the view gives offsets from 1024 - 5530 = -4506 (right end) to 0
        // (left end).
        view->setInnerContainerSize({5530, 768});
        house = view->addChild(Button::create(writePng("house.png", 200, 200, {255, 255, 255, 255})));
        house->setPosition({300, 300});
        house->setSwallowTouches(false);
        // Only the two ways a touch can finish are recorded. They share one list with the click,
        // so the tests can check the order too.
        house->addTouchEventListener([this](Widget*, Type t) {
            if (t == Type::ENDED)
                events.push_back("ended");
            if (t == Type::CANCELED)
                events.push_back("canceled");
        });
        house->addClickEventListener([this](Widget*) { events.push_back("click"); });
    }

    // A drag in `steps` moves with a frame between each.
    void drag(Vec2 from, Vec2 by, int steps = 10) {
        touches.touchBegan(scene, from);
        // Counting from 1 makes the last move land exactly on from + by: a drag of -60 in 10 steps
        // moves 6 at a time. The tick before each move lets time pass between positions, which a
        // glide after the release needs.
        for (int i = 1; i <= steps; ++i) {
            Director::instance().tick(kStep);
            touches.touchMoved(from + by * (static_cast<float>(i) / steps));
        }
        touches.touchEnded(from + by);
    }

    // The default of 240 frames is 4 seconds, for a glide or a spring-back to come to rest before
    // the offset is read.
    void settle(int frames = 240) {
        for (int i = 0; i < frames; ++i)
            Director::instance().tick(kStep);
    }

    // 0 at the left end, and more negative the further the view has scrolled right.
    [[nodiscard]] float offsetX() const { return view->getInnerContainerPosition().x; }

    // Plain pointers: the scene tree owns both nodes, so `house` must not be used once it has been
    // removed.
    ScrollView* view = nullptr;
    Button* house = nullptr;
    TouchDispatcher touches;
    std::vector<std::string> events;
};

TEST_F(ScrollViewTest, DragStartingOnAButtonScrollsAndCancelsTheClick) {
    for (bool swallow : {false, true}) {
        SCOPED_TRACE(swallow);
        house->setSwallowTouches(swallow);
        // Each round starts from the left end with no events, so the second does not build on the
        // first's glide.
        view->jumpToLeft();
        events.clear();
        drag({300, 300}, {-60, 0});
        // The full 60 counts, including the part travelled before the touch was taken for a drag.
        EXPECT_FLOAT_EQ(offsetX(), -60);
        EXPECT_EQ(events, std::vector<std::string>{"canceled"});
        settle();
        // Checked again after the glide, so that a click arriving late would show.
        EXPECT_EQ(events, std::vector<std::string>{"canceled"});
        EXPECT_LT(offsetX(), -60);  // it glided on after the release
        EXPECT_GE(offsetX(), view->minOffset().x);
    }
}

TEST_F(ScrollViewTest, ButtonAboveTheViewKeepsItsTouch) {
    // The map's book button: in the scene, above the scroll view, not on it.
    auto* book = scene->addChild(Button::create(writePng("book.png", 100, 100, {0, 0, 255, 255})), 5);
    book->setPosition({900, 650});
    int clicks = 0;
    book->addClickEventListener([&](Widget*) { ++clicks; });
    touches.touchBegan(scene, {900, 650});
    touches.touchMoved({880, 650});
    touches.touchMoved({870, 650});
    touches.touchEnded({870, 650});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(offsetX(), 0);
}

TEST_F(ScrollViewTest, StillTapOrSmallWobbleClicks) {
    touches.touchBegan(scene, {300, 300});
    touches.touchEnded({300, 300});
    EXPECT_EQ(events, (std::vector<std::string>{"ended", "click"}));
    EXPECT_FLOAT_EQ(offsetX(), 0);

    events.clear();
    touches.touchBegan(scene, {300, 300});
    // A move of (-8, 4) is about 8.9 units long.
    touches.touchMoved({292, 304});  // under the threshold
    touches.touchEnded({292, 304});
    EXPECT_EQ(events, (std::vector<std::string>{"ended", "click"}));
}

TEST_F(ScrollViewTest, BounceOffClampsTheOffsetAtBothEnds) {
    drag({500, 300}, {300, 0});
    EXPECT_FLOAT_EQ(offsetX(), 0);
    settle();
    EXPECT_FLOAT_EQ(offsetX(), 0);

    const float end = -(5530 - 1024);
    EXPECT_FLOAT_EQ(view->minOffset().x, end);
    // Six drags of 800 make 4800, more than the 4506 of the range, so the end is reached even
    // without any glide.
    for (int i = 0; i < 6; ++i)
        drag({900, 300}, {-800, 0}, 4);
    settle();
    EXPECT_FLOAT_EQ(offsetX(), end);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, 0);  // horizontal only
}

TEST_F(ScrollViewTest, BounceOnGoesPastTheEndAndSpringsBack) {
    view->setBounceEnabled(true);
    std::vector<ScrollView::EventType> seen;
    view->addEventListener([&](ScrollView*, ScrollView::EventType e) { seen.push_back(e); });
    touches.touchBegan(scene, {500, 300});
    touches.touchMoved({600, 300});
    EXPECT_GT(offsetX(), 0);
    touches.touchEnded({600, 300});
    settle();
    EXPECT_FLOAT_EQ(offsetX(), 0);
    // Other events may come in between, so the bounce is searched for, while the end of the
    // autoscroll must be the last.
    EXPECT_NE(std::find(seen.begin(), seen.end(), ScrollView::EventType::BOUNCE_LEFT), seen.end());
    EXPECT_EQ(seen.back(), ScrollView::EventType::AUTOSCROLL_ENDED);
}

TEST_F(ScrollViewTest, ButtonLeavingMidDragStillEndsTheDrag) {
    view->setBounceEnabled(true);
    touches.touchBegan(scene, {300, 300});
    touches.touchMoved({350, 300});
    touches.touchMoved({400, 300});
    // The content has to be past the left end here, or the final 0 would not prove that it sprang
    // back.
    ASSERT_GT(offsetX(), 0);
    // The node under the finger goes away in mid-touch. The later move and release must still
    // reach the view, or it would stay in its dragging state with the content past its end.
    house->removeFromParent();
    touches.touchMoved({420, 300});
    touches.touchEnded({420, 300});
    settle();
    EXPECT_FALSE(view->isDragging());
    EXPECT_FLOAT_EQ(offsetX(), 0);
}

TEST_F(ScrollViewTest, OffsetIsSetAtOnceWithoutRangeCheckAndJumpsReachTheEnds) {
    view->setInnerContainerPosition({-1234, 0});
    EXPECT_FLOAT_EQ(offsetX(), -1234);
    // 50 lies outside -4506 to 0 and bounce is off, yet setting an offset directly does not clamp
    // it.
    view->setContentOffset({50, 0});  // as stored on another screen: shown as it is
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 50);
    view->jumpToRight();
    EXPECT_FLOAT_EQ(offsetX(), -(5530 - 1024));
    view->jumpToLeft();
    EXPECT_FLOAT_EQ(offsetX(), 0);
}

TEST_F(ScrollViewTest, ClipsDrawingAndTouchesToTheView) {
    view->setContentSize({500, 768});
    auto* far = view->addChild(Button::create(writePng("far.png", 100, 100, kGreen)));
    far->setPosition({700, 300});  // outside the 500-wide view
    int clicks = 0;
    far->addClickEventListener([&](Widget*) { ++clicks; });
    touches.touchBegan(scene, {700, 300});
    touches.touchEnded({700, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(pixelAt(renderFrame(), 700, 300), kBlack);

    // Scrolling by -300 brings the button from 700 to 400, inside the 500-wide view, where it is
    // both drawn and clickable.
    view->setInnerContainerPosition({-300, 0});
    EXPECT_EQ(pixelAt(renderFrame(), 400, 300), kGreen);
    touches.touchBegan(scene, {400, 300});
    touches.touchEnded({400, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, EmptyPartsSwallowUnlessTurnedOff) {
    auto* back = scene->addChild(Node::create(), -1);
    int beneath = 0;
    auto l = std::make_shared<TouchListener>();
    // Counts the touches that get through to the node below the view; the result is always true,
    // so each one is accepted.
    l->onBegan = [&](const Touch&) { return ++beneath > 0; };
    back->addTouchListener(l);
    touches.touchBegan(scene, {800, 600});
    touches.touchEnded({800, 600});
    EXPECT_EQ(beneath, 0);
    view->setSwallowTouches(false);
    touches.touchBegan(scene, {800, 600});
    touches.touchEnded({800, 600});
    EXPECT_EQ(beneath, 1);
}

TEST_F(ScrollViewTest, VerticalViewKeepsTheTopAndClampsDownwards) {
    auto* list = scene->addChild(ScrollView::create());
    list->setContentSize({300, 200});
    list->setInnerContainerSize({300, 500});
    // 200 - 500 = -300. No direction is set on this list, so it also shows that vertical is the
    // default.
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -300);  // content top at the view top
    list->jumpToBottom();
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 0);
    list->jumpToTop();
    touches.touchBegan(scene, {100, 100});
    touches.touchMoved({100, 50});  // pulling down past the top
    // 350 upwards is more than the 300 of the range, so the offset has to stop at 0. It is read
    // with no frames in between: the clamp must hold during the drag itself.
    touches.touchMoved({100, 400});
    touches.touchEnded({100, 400});
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 0);
}

}  // namespace
}  // namespace engine
