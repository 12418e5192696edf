/*
 * Checks when an armature's player moves, stops and sends events, by stepping it with fixed time
 * slices and comparing the exact list of events heard. SetUp registers the sample export, creates
 * the armature and installs one handler, which records each event with its step number and then
 * passes it to onEvent, where a test can react. Event type 0 is the start of a movement, 1 the end
 * of a one-shot and 2 the end of a loop. A slice of 1/60 s is one frame at normal speed, so step
 * numbers can be read as frame counts.
 */
#include "engine/anim/ArmatureAnimation.h"

#include <gtest/gtest.h>

#include "engine/anim/Armature.h"
#include "engine/base/Guard.h"
#include "tests/engine/anim/AnimFixture.h"

namespace engine::test {
namespace {

struct Heard {
    int step;
    int type;
    std::string movement;
    bool operator==(const Heard&) const = default;
};

// gtest finds this overload through the argument's namespace and prints readable events when a
// comparison fails.
std::ostream& operator<<(std::ostream& os, const Heard& h) {
    return os << "{" << h.step << ", " << h.type << ", " << h.movement << "}";
}

class ArmatureAnimationTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        writeHero();
        // A fatal failure here makes gtest skip the test body, which would otherwise run without a
        // usable hero.
        ASSERT_TRUE(ArmatureDataManager::instance().addArmatureFileInfo("ani/Hero.ExportJson"));
        hero = Armature::create("Hero");
        anim = hero->getAnimation();
        anim->setMovementEventCallFunc([this](Armature* a, int type, const std::string& id) {
            EXPECT_EQ(a, hero.get());
            // Recorded before onEvent runs, so an event counts as heard even if onEvent throws or
            // destroys the armature.
            heard.push_back({step, type, id});
            if (onEvent)
                onEvent(type, id);
        });
    }
    // Fixed steps of 1/60 s, numbered from 1.
    void run(int steps) {
        for (int i = 0; i < steps; ++i) {
            // Raised before the update, so events sent by the first update carry step 1.
            ++step;
            hero->update(1.0f / 60);
        }
    }

    std::unique_ptr<Armature> hero;
    ArmatureAnimation* anim = nullptr;
    std::vector<Heard> heard;
    std::function<void(int, const std::string&)> onEvent;
    int step = 0;
};

// The start event comes once, not at each loop. After two loops of 30 frames, step 61 stands at
// frame 1.
TEST_F(ArmatureAnimationTest, LoopingMovementStartsOnceAndCompletesEachLoop) {
    anim->play("walk");
    run(61);
    EXPECT_EQ(heard, (std::vector<Heard>{{1, 0, "walk"}, {30, 2, "walk"}, {60, 2, "walk"}}));
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_NEAR(anim->currentFrame(), 1, 1e-3);
}

TEST_F(ArmatureAnimationTest, OneShotMovementCompletesOnceAndHoldsItsLastFrame) {
    anim->play("once");
    run(40);
    EXPECT_EQ(heard, (std::vector<Heard>{{1, 0, "once"}, {20, 1, "once"}}));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(anim->isComplete());
    EXPECT_EQ(anim->currentFrame(), 20);
}

TEST_F(ArmatureAnimationTest, StalledFrameWrapsALoopManyTimesButStaysInIt) {
    anim->play("walk");
    hero->update(10.5f);  // 630 frames: 21 whole loops
    EXPECT_NEAR(anim->currentFrame(), 0, 1e-2);
    // Though 21 loops went by, a single update sends no more than 8 loop events here.
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const Heard& h) { return h.type == 2; }), 8);
    EXPECT_TRUE(anim->isPlaying());
}

// The third argument of play decides: 0 makes the looping walk a one-shot, 1 makes the one-shot
// loop. The second run begins at step 36 and its 20 frames end at step 55.
TEST_F(ArmatureAnimationTest, LoopArgumentOverridesTheFile) {
    anim->play("walk", -1, 0);
    run(35);
    EXPECT_EQ(heard, (std::vector<Heard>{{1, 0, "walk"}, {30, 1, "walk"}}));
    heard.clear();
    anim->play("once", -1, 1);
    run(20);
    EXPECT_EQ(heard, (std::vector<Heard>{{36, 0, "once"}, {55, 2, "once"}}));
}

TEST_F(ArmatureAnimationTest, SpeedScaleOfTheMovementAndOfThePlayer) {
    anim->play("fast");  // sc 2: 30 frames in 15 steps
    run(15);
    EXPECT_EQ(heard.back(), (Heard{15, 2, "fast"}));
    heard.clear();
    // The two scales multiply: 2 times 0.5 is one frame a step, so the next loop takes 30 steps
    // and ends at 45.
    anim->setSpeedScale(0.5f);
    run(30);
    EXPECT_EQ(heard, (std::vector<Heard>{{45, 2, "fast"}}));
}

TEST_F(ArmatureAnimationTest, CompleteHandlerGoingBackToAFramePlaysTheTailAgain) {
    // The title's pattern: once from the start, then from frame 40 to the end for ever.
    onEvent = [this](int type, const std::string&) {
        if (type == 1)
            anim->gotoAndPlay(40);
    };
    // Going back to frame 40 leaves 20 of the 60 frames, hence ends at 80 and 100. The jump sends
    // no new start event.
    anim->play("long");
    run(100);
    EXPECT_EQ(heard,
              (std::vector<Heard>{{1, 0, "long"}, {60, 1, "long"}, {80, 1, "long"}, {100, 1, "long"}}));
    EXPECT_TRUE(anim->isPlaying());
}

TEST_F(ArmatureAnimationTest, StoppedAtTheFirstLoopCompletePlaysOnce) {
    onEvent = [this](int type, const std::string&) {
        if (type == 2)
            anim->stop();
    };
    anim->play("walk");
    run(90);
    EXPECT_EQ(heard, (std::vector<Heard>{{1, 0, "walk"}, {30, 2, "walk"}}));
    EXPECT_FALSE(anim->isPlaying());
    // Playing again starts over, with a new start event.
    anim->play("walk");
    run(1);
    EXPECT_EQ(heard.back(), (Heard{91, 0, "walk"}));
}

// play only queues the start event; the next update delivers it, to whichever handler is set by
// then.
TEST_F(ArmatureAnimationTest, StartIsHeardByAHandlerSetRightAfterPlay) {
    auto other = Armature::create("Hero");
    other->getAnimation()->play("once");
    std::vector<int> types;
    other->getAnimation()->setMovementEventCallFunc(
        [&](Armature*, int type, const std::string&) { types.push_back(type); });
    other->update(1.0f / 60);
    EXPECT_EQ(types, std::vector<int>{0});
}

TEST_F(ArmatureAnimationTest, PlayAndStopAtOnceLeavesTheFirstPose) {
    anim->play("walk");
    anim->stop();
    run(20);
    EXPECT_EQ(anim->currentFrame(), 0);
    EXPECT_EQ(anim->getCurrentMovementID(), "walk");
    EXPECT_FLOAT_EQ(hero->bonePose("body").transform.x, 0);
}

// Five steps, ten paused ones and five more reach frame 10, the key where x is 100.
TEST_F(ArmatureAnimationTest, PauseAndResumeKeepTheFrame) {
    anim->play("walk");
    run(5);
    anim->pause();
    run(10);
    EXPECT_NEAR(anim->currentFrame(), 5, 1e-3);
    anim->resume();
    run(5);
    EXPECT_NEAR(anim->currentFrame(), 10, 1e-3);
    EXPECT_NEAR(hero->bonePose("body").transform.x, 100, 1e-2);
}

TEST_F(ArmatureAnimationTest, UnknownMovementsAndFramesLogAndChangeNothing) {
    anim->play("walk");
    run(3);
    anim->play("fly");
    // The export has four movements, so 9 is past the last index.
    anim->playWithIndex(9);
    EXPECT_TRUE(logged("fly"));
    EXPECT_EQ(anim->getCurrentMovementID(), "walk");
    anim->playWithIndex(1);
    EXPECT_EQ(anim->getCurrentMovementID(), "once");
    // Beyond the end clamps to it: a one-shot then completes at the next step.
    anim->gotoAndPlay(500);
    run(1);
    EXPECT_EQ(heard.back().type, 1);

    // An armature without data still has a player, and its calls do nothing rather than crash.
    auto empty = Armature::create("Nobody");
    empty->getAnimation()->gotoAndPlay(3);
    empty->getAnimation()->play("walk");
    empty->update(1.0f / 60);
    EXPECT_FALSE(empty->getAnimation()->isPlaying());
}

TEST_F(ArmatureAnimationTest, ThrowingHandlerIsReportedAndLaterEventsStillArrive) {
    std::vector<std::string> reported;
    // The previous handler is put back before the checks, as the lambda refers to a local vector.
    auto previous =
        setErrorHandler([&](const std::string& message, const std::string&) { reported.push_back(message); });
    onEvent = [](int type, const std::string&) {
        if (type == 0)
            throw std::runtime_error("handler broke");
    };
    anim->play("once");
    run(20);
    setErrorHandler(previous);
    EXPECT_EQ(reported, std::vector<std::string>{"handler broke"});
    EXPECT_EQ(heard.back(), (Heard{20, 1, "once"}));
}

TEST_F(ArmatureAnimationTest, HandlerDestroyingItsArmatureEndsTheDelivery) {
    anim->play("once");
    anim->play("walk");  // two start events wait for the next update
    int calls = 0;
    // onEvent belongs to the fixture, so it outlives the hero it destroys. The second queued start
    // event must then be dropped, not delivered.
    onEvent = [&](int, const std::string&) {
        ++calls;
        hero.reset();
    };
    hero->update(1.0f / 60);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(hero);
}

}  // namespace
}  // namespace engine::test
