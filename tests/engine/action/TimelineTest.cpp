// Where and when chains of actions land, tick by tick.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "ActionFixture.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

// One row of the table below: an action, the value to watch and the ticks at which to look. The
// action is made by a function, because a unique_ptr cannot be copied along with the row.
struct Timeline {
    const char* what;
    std::function<std::unique_ptr<Action>()> make;
    std::function<float(const Node&)> read;
    std::vector<std::pair<int, float>> at;  // value after so many ticks
    int doneTick;                           // the action is gone after exactly this many ticks
};

// GoogleTest finds this by its name and argument type, and uses it to show a row by its
// description instead of its raw bytes.
void PrintTo(const Timeline& c, std::ostream* os) {
    *os << c.what;
}

// These small readers give all watched values the same float signature, so that any of them fits
// the read member.
float x(const Node& n) {
    return n.getPositionX();
}
float scale(const Node& n) {
    return n.getScaleX();
}
float rotation(const Node& n) {
    return n.getRotation();
}
float opacity(const Node& n) {
    return n.getOpacity();
}
float red(const Node& n) {
    return n.getColor().r;
}
float orbit(const Node& n) {
    return n.getOrbitAngle();
}

// Together 0.55 s, or 33 ticks. The moves are handed over as a vector because they can be moved
// but not copied, which rules out an initializer list.
std::unique_ptr<Action> fiveShortMoves() {
    std::vector<std::unique_ptr<FiniteTimeAction>> moves;
    for (int i = 0; i < 5; ++i)
        moves.push_back(MoveBy::create(0.11f, {10, 0}));
    return Sequence::create(std::move(moves));
}

class TimelineTest : public ActionFixture, public ::testing::WithParamInterface<Timeline> {};

TEST_P(TimelineTest, LandsWhereAndWhenItShould) {
    const Timeline& c = GetParam();
    ASSERT_GT(c.doneTick, 0);
    // Even if a row does not list them, the last tick before the end and the end itself are
    // visited. Without a value only the number of running actions is checked there. The map also
    // sorts the ticks, so a row may give them in any order.
    std::map<int, std::optional<float>> checks = {{c.doneTick - 1, {}}, {c.doneTick, {}}};
    for (const auto& [tick, value] : c.at)
        checks[tick] = value;
    Node* n = addNode();
    n->runAction(c.make());
    int now = 0;
    for (const auto& [tick, expected] : checks) {
        ticks(tick - now);
        now = tick;
        if (expected) {
            EXPECT_NEAR(c.read(*n), *expected, 1e-3) << c.what << " after " << tick << " ticks";
        }
        // Checked at each visited tick: an action that ends one tick early or late fails here even
        // if its value is right.
        EXPECT_EQ(n->getNumberOfRunningActions(), tick >= c.doneTick ? 0u : 1u)
            << c.what << " after " << tick;
    }
}

// Ticks are seconds times 60, and values between the ends follow from the share of time gone by.
// FadeTo from 255 to 125 is at 190 half-way, and FadeIn after 10 of its 30 ticks is at 85. ScaleBy
// multiplies, so 2 becomes 6. RotateTo 270 takes the shorter way and ends at -90.
INSTANTIATE_TEST_SUITE_P(
    Actions, TimelineTest,
    ::testing::Values(
        Timeline{"MoveTo 0.5 s ends after 30 ticks",
                 [] {
                     return MoveTo::create(0.5f, {100, 0});
                 },
                 x,
                 {{1, 100.f / 30}, {15, 50}, {29, 100.f * 29 / 30}, {30, 100}},
                 30},
        Timeline{"move, wait, move back",
                 [] {
                     // Out by tick 15, waiting until 21, back at the start by 36.
                     return Sequence::create(MoveBy::create(0.25f, {40, 0}), DelayTime::create(0.1f),
                                             MoveBy::create(0.25f, {-40, 0}));
                 },
                 x,
                 {{15, 40}, {21, 40}, {36, 0}},
                 36},
        // 0.11 s is 6.6 ticks: without carrying the rest of each tick the chain would take 35 ticks.
        Timeline{"five moves of 0.11 s carry the overshoot",
                 fiveShortMoves,
                 x,
                 {{7, 10 + 10 * (7 / 60.f - 0.11f) / 0.11f},
                  {32, 40 + 10 * (32 / 60.f - 0.44f) / 0.11f},
                  {33, 50}},
                 33},
        Timeline{"Spawn ends with its longest action",
                 [] {
                     // The scaling is over at tick 15 and must hold its value while the move goes
                     // on to 30.
                     return Spawn::create(MoveTo::create(0.5f, {100, 0}), ScaleTo::create(0.25f, 2));
                 },
                 scale,
                 {{15, 2}, {29, 2}},
                 30},
        Timeline{"Repeat turns further each round",
                 [] { return Repeat::create(RotateBy::create(0.1f, 90), 4); },
                 rotation,
                 {{6, 90}, {12, 180}, {24, 360}},
                 24},
        Timeline{"ScaleBy multiplies the scale it starts from",
                 [] { return Sequence::create(ScaleTo::create(0.1f, 2), ScaleBy::create(0.1f, 3)); },
                 scale,
                 {{6, 2}, {12, 6}},
                 12},
        Timeline{"RotateTo goes the short way",
                 [] { return RotateTo::create(0.5f, 270); },
                 rotation,
                 {{15, -45}, {30, -90}},
                 30},
        Timeline{
            "FadeTo from full", [] { return FadeTo::create(1, 125); }, opacity, {{30, 190}, {60, 125}}, 60},
        Timeline{"FadeOut then FadeIn",
                 [] { return Sequence::create(FadeOut::create(0.5f), FadeIn::create(0.5f)); },
                 opacity,
                 {{30, 0}, {40, 85}, {60, 255}},
                 60},
        Timeline{"TintTo grey",
                 [] {
                     // Red falls from 255 to 156, that is by 99; a third of the way is 255 - 33 =
                     // 222.
                     return TintTo::create(0.5f, {156, 156, 156});
                 },
                 red,
                 {{10, 222}, {30, 156}},
                 30},
        Timeline{"EaseIn starts slow and lands",
                 [] {
                     // Half the time raised to the rate 2 gives a quarter of the way.
                     return EaseIn::create(MoveTo::create(0.5f, {100, 0}), 2);
                 },
                 x,
                 {{15, 25}, {30, 100}},
                 30},
        Timeline{"eased sequence still lands",
                 [] {
                     // The easing wraps the whole sequence. Its curve is symmetrical, so half the
                     // time is still half the way, right where one inner move hands over to the
                     // other.
                     return EaseInOut::create(
                         Sequence::create(MoveBy::create(0.25f, {50, 0}), MoveBy::create(0.25f, {50, 0})), 2);
                 },
                 x,
                 {{15, 50}, {30, 100}},
                 30},
        Timeline{"card flip: 0 to 90, then -90 to 0",
                 [] {
                     // Three degrees per tick. The angle jumps from 90 to -90 between the halves,
                     // so tick 29 reads 87 and tick 31 reads -87.
                     return Sequence::create(OrbitCamera::create(0.5f, 0, 90),
                                             OrbitCamera::create(0.5f, -90, 90));
                 },
                 orbit,
                 {{15, 45}, {29, 87}, {31, -87}, {45, -45}, {60, 0}},
                 60}));

using TimelineRulesTest = ActionFixture;

TEST_F(TimelineRulesTest, InstantStepsRunInOrderWithinOneTick) {
    Node* n = addNode();
    std::vector<int> calls;
    // None of the steps needs time, not even the delay of zero, so one tick carries the chain
    // through to its end.
    n->runAction(Sequence::create(CallFunc::create([&] { calls.push_back(1); }),
                                  CallFunc::create([&] { calls.push_back(2); }), DelayTime::create(0),
                                  Hide::create(), CallFunc::create([&] { calls.push_back(3); })));
    EXPECT_TRUE(calls.empty()) << "nothing runs before the next tick";
    ticks(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(TimelineRulesTest, RepeatCountsAndRepeatForeverGoesOn) {
    Node* n = addNode();
    int repeated = 0, forever = 0, everyFrame = 0;
    n->runAction(
        Repeat::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++repeated; })), 3));
    auto* loop = n->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++forever; }))));
    // An action without duration runs once per tick in an endless loop; it must not spin within a
    // single tick.
    n->runAction(RepeatForever::create(CallFunc::create([&] { ++everyFrame; })));
    // A round takes 6 ticks, so two are complete after 17. After 60 ticks the endless loop has
    // done ten, while the counted one stopped at three.
    ticks(17);
    EXPECT_EQ(repeated, 2);
    EXPECT_EQ(forever, 2);
    ticks(43);  // one second in all
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(forever, 10);
    EXPECT_EQ(everyFrame, 60);
    // Read before stopAllActions, while the action is still running.
    EXPECT_EQ(static_cast<RepeatForever*>(loop)->getRoundsDone(), 10);
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
    n->stopAllActions();
    ticks(10);
    EXPECT_EQ(forever, 10);
    EXPECT_EQ(everyFrame, 60);
}

TEST_F(TimelineRulesTest, RepeatForeverCarriesTimeAcrossRounds) {
    Node* n = addNode();
    // A round is 6.6 ticks, so the part of a tick left over at the end of one round has to go into
    // the next. Losing it would make each round 7 ticks long.
    n->runAction(RepeatForever::create(RotateBy::create(0.11f, 10)));
    ticks(33);  // 0.55 s: five rounds exactly
    EXPECT_NEAR(n->getRotation(), 50, 1e-3);
    ticks(600 - 33);  // ten seconds: drift would show here
    // Ten seconds hold about 90.9 rounds of 10 degrees. The wider tolerance allows for rounding
    // over 600 float steps.
    EXPECT_NEAR(n->getRotation(), 10 * (10 / 0.11f), 0.05);
}

TEST_F(TimelineRulesTest, RotateToIgnoresWholeTurnsAlreadyMade) {
    Node* n = addNode();
    // 756 is two full turns and 36 degrees. The rotation goes from 36 to 0 and does not unwind the
    // turns, so half-way it reads 18.
    n->setRotation(756);
    n->runAction(RotateTo::create(0.5f, 0));
    ticks(15);
    EXPECT_NEAR(n->getRotation(), 18, 1e-3);
    ticks(15);
    EXPECT_EQ(n->getRotation(), 0);
}

TEST_F(TimelineRulesTest, ByActionsStartFromWhereTheStepFindsTheNode) {
    Node* n = addNode();
    n->runAction(Sequence::create(DelayTime::create(0.1f), MoveBy::create(0.1f, {10, 0})));
    ticks(3);
    n->setPosition(200, 0);  // moved by someone else while the delay runs
    // Tick 12 in all: 6 for the delay and 6 for the move. The move takes its start when its turn
    // comes, so it adds to 200 and not to the position at runAction.
    ticks(9);
    EXPECT_EQ(n->getPositionX(), 210);
}

TEST_F(TimelineRulesTest, OrbitHalvesSquashThenMirrorTheNode) {
    Node* n = addNode();
    n->setContentSize({100, 50});
    // The drawn width follows the cosine of the angle, while the height stays the same: 100 wide
    // at 0 degrees, none at 90 and about 70.7 at -45.
    n->runAction(OrbitCamera::create(0.5f, 0, 90));
    ticks(30);
    EXPECT_NEAR(n->getBoundingBox().size.width, 0, 1e-3) << "edge-on after the first half";
    EXPECT_NEAR(n->getBoundingBox().size.height, 50, 1e-3);
    n->runAction(OrbitCamera::create(0.5f, -90, 90));
    ticks(15);
    EXPECT_NEAR(n->getBoundingBox().size.width, 100 * std::cos(std::numbers::pi / 4), 1e-2);
    ticks(15);
    EXPECT_NEAR(n->getBoundingBox().size.width, 100, 1e-3);

    // The camera form the bee uses: Z angle 180 without change shows it mirrored throughout.
    n->runAction(OrbitCamera::create(0.5f, 1, 0, 180, 0, 0, 0));
    ticks(1);
    // The bounding box cannot show mirroring, as its width is the same either way. The matrix
    // entry that scales x can: the cosine of 180 degrees is -1.
    EXPECT_LT(n->nodeToParentTransform().a, -0.99f);
}

}  // namespace
