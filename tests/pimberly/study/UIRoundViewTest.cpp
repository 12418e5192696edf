// The ring carousel: seats, turns, busy times and touches.
#include <vector>

#include "StudyFixture.h"
#include "pimberly/view/uiroundview/UIRoundView.h"

namespace {

class RingTest : public StudyFixture {
protected:
    void SetUp() override {
        StudyFixture::SetUp();
        scene = runScene();
        // The scene owns the ring. `ends` counts the calls of its callback.
        ring = scene->addChild(std::make_unique<pim::UIRoundView>(pim::UIRoundView::Config{
            .size = {1000, 200}, .rect = {0, 100, 1000, 200}, .callback = [this] { ++ends; }}));
        for (int tag = 1; tag <= 13; ++tag) {
            auto item = engine::Node::create();
            item->setTag(tag);
            ring->addItem(std::move(item));
        }
        ticks(1);
    }
    std::vector<int> tags() const {
        std::vector<int> out;
        for (auto* n : ring->items())
            out.push_back(n->getTag());
        return out;
    }
    engine::Scene* scene = nullptr;
    pim::UIRoundView* ring = nullptr;
    int ends = 0;
};

TEST_F(RingTest, ThirteenSeatsAndNoFourteenth) {
    // Seats 1 to 7 stand 200 apart from -100 to 1100, and the other six share the place at 1100.
    // Seat 4, at 500, is the middle, so tag 4 starts as the main item.
    const float want[13] = {-100, 100, 300, 500, 700, 900, 1100, 1100, 1100, 1100, 1100, 1100, 1100};
    for (int i = 0; i < 13; ++i) {
        EXPECT_FLOAT_EQ(ring->seatPosX()[i], want[i]) << i;
        EXPECT_EQ(ring->items()[i]->getPosition(), engine::Vec2(want[i], 112)) << i;
        EXPECT_EQ(ring->items()[i]->getLocalZOrder(), pim::UIRoundView::kItemZ);
    }
    // A fourteenth item and a null one are both turned away, which leaves the size at 13.
    ring->addItem(engine::Node::create());
    ring->addItem(nullptr);
    EXPECT_EQ(ring->items().size(), 13u);
    EXPECT_EQ(ring->findTagByMainHose(), 4);
    EXPECT_EQ(ring->findHoseByTag()->getTag(), 4);
    EXPECT_EQ(ring->findHoseByTag(99), nullptr);
}

TEST_F(RingTest, TurnsRotateTheListAndJumpTheWrappingItem) {
    ring->turnLeft(0.f);
    EXPECT_EQ(tags().front(), 2);
    EXPECT_EQ(tags().back(), 1);
    EXPECT_FLOAT_EQ(ring->items().back()->getPositionX(), 1100);
    // The first right turn undoes the left one. The second brings 13 to the front, giving 13, 1,
    // 2, 3, so seat 4 holds tag 3.
    ring->turnRight(0.f);
    ring->turnRight(0.f);
    EXPECT_EQ(tags().front(), 13);
    EXPECT_FLOAT_EQ(ring->items().front()->getPositionX(), -100);
    EXPECT_EQ(ring->findTagByMainHose(), 3);
    ring->setMainPosByTag(9);
    EXPECT_EQ(ring->findTagByMainHose(), 9);
    ring->setMainPosByTag(1);
    EXPECT_EQ(ring->findTagByMainHose(), 1);
    EXPECT_FALSE(ring->isRun());
}

TEST_F(RingTest, ARightTurnBlocksForPointTwoOneALeftTurnForPointOneOne) {
    struct Case {
        int dir;
        float busy;
    };
    for (const Case& c : {Case{1, 0.21f}, Case{-1, 0.11f}}) {
        ring->scroll(c.dir);
        EXPECT_TRUE(ring->isRun());
        // Read after the turn has begun: the list rotates at once and only the movement takes
        // time.
        const int held = ring->findTagByMainHose().value();
        ring->scroll(c.dir);  // ignored while busy
        EXPECT_EQ(ring->findTagByMainHose(), held);
        // A right turn is checked after 10 frames (0.17 s) and 13 frames (0.22 s), a left turn
        // after 4 (0.07 s) and 7 (0.12 s), on either side of its busy time.
        advance(c.busy - 0.04f);
        EXPECT_TRUE(ring->isRun()) << c.dir;
        advance(0.05f);
        EXPECT_FALSE(ring->isRun()) << c.dir;
    }
}

TEST_F(RingTest, ASlowDragDoesNotTurnAndEveryTouchEndCallsBack) {
    down(500, 150);
    // One hundred moves add up to 200 px, a whole seat, yet nothing turns: the size of a single
    // move decides, not the total.
    for (int x = 498; x >= 300; x -= 2)
        move(static_cast<float>(x), 150);  // 2 px a move
    up(300, 150);
    EXPECT_EQ(ring->findTagByMainHose(), 4);
    EXPECT_EQ(ends, 1);

    down(500, 150);
    move(480, 150);  // 20 px at once: a left turn
    up(480, 150);
    EXPECT_EQ(ring->findTagByMainHose(), 5);
    EXPECT_EQ(ends, 2);

    // Neither a cancelled touch nor one that began outside adds to `ends`.
    down(500, 150);
    cancel();
    down(500, 50);  // outside the touch rectangle: not taken
    up(500, 50);
    EXPECT_EQ(ends, 2);
}

}  // namespace
