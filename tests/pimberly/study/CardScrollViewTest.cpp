// The fan carousel: its seats, its steps, and what a touch does to it.
#include <vector>

#include "StudyFixture.h"
#include "pimberly/entity/Card.h"
#include "pimberly/view/uiroundview/CardScrollView.h"

namespace {

class FanTest : public StudyFixture {
protected:
    void SetUp() override {
        StudyFixture::SetUp();
        writeCards(3);
        scene = runScene();
    }
    // A fan of house 3 at the scene's origin; touches followed in y 200+80 .. 500−50.
    pim::CardScrollView* makeFan() {
        fan = scene->addChild(std::make_unique<pim::CardScrollView>(pim::CardScrollView::Config{
            .size = {960, 500}, .rect = {0, 200, 960, 500}, .num = 3, .callback = [this](int c) {
                picks.push_back(c);
            }}));
        fan->enterStep();
        ticks(1);
        return fan;
    }
    std::vector<int> seated() const {
        std::vector<int> out;
        for (auto* c : fan->cards())
            out.push_back(c->getCfg());
        return out;
    }
    std::vector<bool> animated() const {
        std::vector<bool> out;
        for (auto* c : fan->cards())
            out.push_back(c->isAnimated());
        return out;
    }
    int cardChildren() const {
        int n = 0;
        for (auto* child : fan->getChildren())
            n += dynamic_cast<pim::Card*>(child) != nullptr;
        return n;
    }

    engine::Scene* scene = nullptr;
    pim::CardScrollView* fan = nullptr;
    std::vector<int> picks;
};

TEST_F(FanTest, SeatsFollowTheWidthRoundedUp) {
    pim::CardScrollView odd(pim::CardScrollView::Config{.size = {961, 500}, .rect = {}, .num = 3});
    const float xs[7] = {159, 215, 307, 481, 655, 747, 803};  // cx = 481
    const int zs[7] = {7, 8, 9, 10, 9, 8, 7};
    for (int i = 0; i < 7; ++i) {
        const auto& s = odd.seats()[i];
        EXPECT_FLOAT_EQ(s.pos.x, xs[i]) << i;
        EXPECT_FLOAT_EQ(s.pos.y, 275) << i;
        EXPECT_EQ(s.z, zs[i]) << i;
        EXPECT_FLOAT_EQ(s.scale, i == 3 ? 0.9f : 0.7f) << i;
    }
}

TEST_F(FanTest, AFreshFanShowsThirteenToFourWithCardOneAnimatedInTheCentre) {
    makeFan();
    EXPECT_EQ(seated(), (std::vector<int>{13, 14, 15, 1, 2, 3, 4}));
    EXPECT_EQ(animated(), (std::vector<bool>{false, false, false, true, false, false, false}));
    EXPECT_EQ(cardChildren(), 7);  // the three pushed out are gone
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(fan->cards()[i]->getPosition(), fan->seats()[i].pos) << i;
        EXPECT_FLOAT_EQ(fan->cards()[i]->getScale(), fan->seats()[i].scale) << i;
    }
    EXPECT_EQ(fan->findCardByMainCard(4), 1);
    EXPECT_FALSE(fan->isRun());
}

TEST_F(FanTest, StepsWrapAroundTheFifteenCards) {
    makeFan();
    // Previous from centre 1: 15 in the centre, 12 on seat 1.
    fan->scroll(1, 0.f);
    EXPECT_EQ(seated(), (std::vector<int>{12, 13, 14, 15, 1, 2, 3}));
    // Next from centre 15: 1 in the centre, 4 on seat 7.
    fan->scroll(-1, 0.f);
    EXPECT_EQ(seated(), (std::vector<int>{13, 14, 15, 1, 2, 3, 4}));
    EXPECT_EQ(animated(), (std::vector<bool>{false, false, false, true, false, false, false}));
    // Instant steps in a row toward the next cards, as toward the previous ones at construction.
    fan->setMainPosByTag(7);
    EXPECT_EQ(seated(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(animated(), (std::vector<bool>{false, false, false, true, false, false, false}));
    ticks(1);
    EXPECT_EQ(cardChildren(), 7);
}

TEST_F(FanTest, AnAnimatedStepLastsPointThreeSecondsAndSwitchesTheAnimationAtOnce) {
    makeFan();
    fan->scroll(-1);
    EXPECT_TRUE(fan->isRun());
    EXPECT_EQ(seated(), (std::vector<int>{14, 15, 1, 2, 3, 4, 5}));
    EXPECT_EQ(animated(), (std::vector<bool>{false, false, false, true, false, false, false}));
    EXPECT_EQ(fan->findCardByMainCard(4), 2);  // the arriving centre, even mid-step
    EXPECT_EQ(cardChildren(), 8);              // card 13 waits on seat 1 until the end
    advance(0.25f);
    EXPECT_TRUE(fan->isRun());
    advance(0.1f);
    EXPECT_FALSE(fan->isRun());
    EXPECT_EQ(cardChildren(), 7);
    EXPECT_EQ(fan->cards()[3]->getPosition(), fan->seats()[3].pos);
    EXPECT_FLOAT_EQ(fan->cards()[3]->getScale(), 0.9f);
}

TEST_F(FanTest, AStepOnlyStartsFromIdleAndASteadyDragStepsAboutEveryPointThreeSeconds) {
    makeFan();
    down(700, 300);
    float x = 700;
    for (int i = 0; i < 70; ++i) {  // 70 frames, 3 px a frame to the left
        x -= 3;
        move(x, 300);
        ticks(1);
    }
    up(x, 300);
    ticks(1);
    // Four steps: each ends after 0.3 s, and the next move starts another.
    EXPECT_EQ(fan->findCardByMainCard(4), 5);
    EXPECT_TRUE(picks.empty());  // moved far: no tap
}

// A small child's tap drifts; within the engine's click distance it is a tap on the card under
// it and steps nothing, whichever way it goes. Beyond it the touch is a drag and reports none.
TEST_F(FanTest, ATouchThatDriftsLessThanTheClickDistanceIsATapAndStepsNothing) {
    makeFan();
    struct Case {
        std::vector<float> xs;  // the move events' x; the touch begins at 480, on the centre card
        int centre;             // the centre card after the touch
        std::vector<int> picks;
    };
    const Case cases[] = {
        {{476}, 1, {1}},      {{484}, 1, {1}}, {{478, 474, 470}, 1, {1}},
        {{490, 470}, 1, {1}}, {{469}, 2, {}},  // 11 to the left: a drag toward the next cards
        {{491}, 15, {}},
    };
    for (const Case& c : cases) {
        picks.clear();
        down(480, 300);
        for (float x : c.xs)
            move(x, 300);
        up(c.xs.back(), 300);
        EXPECT_EQ(fan->findCardByMainCard(4), c.centre) << c.xs.back();
        EXPECT_EQ(picks, c.picks) << c.xs.back();
        advance(0.4f);
        if (c.centre != 1)  // back to card 1 in the centre for the next case
            fan->scroll(c.centre == 2 ? 1 : -1, 0.f);
        ASSERT_EQ(fan->findCardByMainCard(4), 1);
    }
}

TEST_F(FanTest, ATouchBelowTheDragAreaIsNotFollowedButStillReports) {
    makeFan();
    // y 250 is on the cards (149..401) but under the drag area's bottom (200 + 80).
    down(480, 250);
    move(300, 250);
    move(100, 250);
    up(100, 250);
    EXPECT_EQ(fan->findCardByMainCard(4), 1);
    EXPECT_FALSE(fan->isRun());
    EXPECT_EQ(picks, (std::vector<int>{1}));
}

TEST_F(FanTest, OneTapReportsOneCardWhereCardsOverlapAndACancelReportsNone) {
    makeFan();
    tap(260, 300);  // on seat 2 (214 ± 70) and on seat 3 (306 ± 70)
    EXPECT_EQ(picks.size(), 1u);
    picks.clear();
    down(480, 300);
    cancel();
    EXPECT_TRUE(picks.empty());
}

TEST_F(FanTest, LeavingTheSceneMidStepSettlesTheFan) {
    makeFan();
    fan->scroll(-1);
    std::unique_ptr<engine::Node> owned = fan->detachFromParent();
    EXPECT_FALSE(fan->isRunning());
    EXPECT_FALSE(fan->isRun());
    ticks(1);
    EXPECT_EQ(cardChildren(), 7);  // the leaving card went with the exit
    advance(0.5f);                 // and the step's cancelled end never fires
    EXPECT_EQ(seated(), (std::vector<int>{14, 15, 1, 2, 3, 4, 5}));
}

}  // namespace
