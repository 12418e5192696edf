// Actions and the node's life: waiting off the tree, removal and stops from inside a callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionFixture.h"
#include "engine/action/Actions.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

using LifecycleTest = ActionFixture;

// Ticks before the node enters the scene do not count, and MoveBy takes its start at its first
// step: 50 + 100 = 150, reached 30 ticks after entering.
TEST_F(LifecycleTest, ActionsWaitUntilTheNodeEntersAndStartFromWhereItIsThen) {
    auto owned = Node::create();
    // Stays valid after ownership moves to the scene below.
    Node* n = owned.get();
    n->runAction(MoveBy::create(0.5f, {100, 0}));
    ticks(10);
    n->setPosition(50, 0);
    scene().addChild(std::move(owned));
    ticks(29);
    EXPECT_LT(n->getPositionX(), 150);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    ticks(1);
    EXPECT_EQ(n->getPositionX(), 150);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(LifecycleTest, RemovedNodeNeverRunsItsActionsAgain) {
    Node* n = addNode();
    bool fired = false;
    // The callback would be due at tick 6; the node is taken out after 3.
    n->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { fired = true; })));
    ticks(3);
    n->removeFromParent();
    ticks(20);
    EXPECT_FALSE(fired);
}

TEST_F(LifecycleTest, CallFuncRemovingItsOwnNodeEndsTheChain) {
    // Each chain takes its node out in its own way; what follows the removal never runs.
    struct Case {
        const char* what;
        std::function<std::unique_ptr<FiniteTimeAction>(Node*)> remove;
    };
    const std::vector<Case> cases = {
        {"removeFromParent in a CallFunc",
         [](Node* n) { return CallFunc::create([n] { n->removeFromParent(); }); }},
        {"RemoveSelf", [](Node*) { return RemoveSelf::create(); }},
        {"removal by the parent",
         [](Node* n) { return CallFunc::create([n] { n->getParent()->removeChild(n); }); }},
    };
    for (const auto& c : cases) {
        Node* n = addNode();
        bool after = false, sideBySide = false;
        n->runAction(
            Sequence::create(DelayTime::create(0.05f), c.remove(n), CallFunc::create([&] { after = true; })));
        // A second, independent chain on the same node, due at tick 12. The removal at tick 3 has
        // to end this one as well, not just the chain it happens in.
        n->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([&] { sideBySide = true; })));
        ticks(30);
        EXPECT_FALSE(after) << c.what;
        EXPECT_FALSE(sideBySide) << c.what;
        // Shows that the node really left, and that the next case starts with an empty scene.
        EXPECT_EQ(scene().getChildrenCount(), 0u) << c.what;
    }
}

TEST_F(LifecycleTest, CallFuncStoppingAllActionsOfItsNode) {
    Node* n = addNode();
    bool after = false;
    int restarted = 0;
    // Moves one unit per tick. It was added first and so takes its step of tick 15 before the
    // callback stops it, which is why the node rests at 15 and not 14.
    n->runAction(MoveBy::create(1, {60, 0}));
    n->runAction(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] {
                                      // Also stops the sequence this callback belongs to, so the
                                      // last CallFunc is never reached. The Repeat started
                                      // afterwards is not affected.
                                      n->stopAllActions();
                                      n->runAction(Repeat::create(CallFunc::create([&] { ++restarted; }), 2));
                                  }),
                                  CallFunc::create([&] { after = true; })));
    ticks(15);
    const float stoppedAt = n->getPositionX();
    EXPECT_NEAR(stoppedAt, 15, 1e-3);
    EXPECT_EQ(restarted, 0) << "an action run inside a step waits for the next tick";
    ticks(30);
    EXPECT_FALSE(after);
    EXPECT_EQ(n->getPositionX(), stoppedAt);
    EXPECT_EQ(restarted, 2);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(LifecycleTest, CallFuncStoppingItsOwnSequenceByTag) {
    Node* n = addNode();
    bool after = false;
    Action* seq = n->runAction(Sequence::create(CallFunc::create([n] { n->stopActionByTag(7); }),
                                                CallFunc::create([&] { after = true; })));
    // Setting the tag after runAction is early enough, because the first step waits for the next
    // tick.
    seq->setTag(7);
    ticks(2);
    EXPECT_FALSE(after);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(LifecycleTest, NodeTakenOutWithoutCleanupResumesWhereItLeftOff) {
    Node* n = addNode();
    std::unique_ptr<Node> held;
    std::vector<std::string> steps;
    n->runAction(Sequence::create(CallFunc::create([&] {
                                      steps.push_back("out");
                                      // Detaching hands the node over with its actions kept.
                                      // Holding it here keeps it alive while it is off the tree.
                                      held = n->detachFromParent();
                                  }),
                                  CallFunc::create([&] { steps.push_back("back"); }),
                                  MoveBy::create(0.1f, {10, 0})));
    // The chain pauses right after the callback that took the node out, although the next step
    // would need no time.
    ticks(5);
    EXPECT_EQ(steps, (std::vector<std::string>{"out"}));
    ASSERT_TRUE(held);
    scene().addChild(std::move(held));
    ticks(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"out", "back"}));
    // One tick was already spent on "back"; the move of 0.1 s needs six more. The first callback
    // is not run again.
    ticks(6);
    EXPECT_EQ(n->getPositionX(), 10);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(LifecycleTest, ThrowingCallFuncIsReportedAndTheChainGoesOn) {
    std::vector<std::string> reported;
    auto previous =
        setErrorHandler([&](const std::string& message, const std::string&) { reported.push_back(message); });
    Node* n = addNode();
    bool after = false;
    n->runAction(Sequence::create(CallFunc::create([] { throw std::runtime_error("boom"); }),
                                  CallFunc::create([&] { after = true; })));
    // One tick is enough for both callbacks: the exception costs the chain no time and does not
    // break it off.
    ticks(1);
    setErrorHandler(previous);
    EXPECT_EQ(reported, (std::vector<std::string>{"boom"}));
    EXPECT_TRUE(after);
}

TEST_F(LifecycleTest, ReplacingTheSceneFromACallFuncEndsTheOldScenesActions) {
    Node* n = addNode();
    int calls = 0;
    // Without the scene change this would run once per tick and reach 5. The callback replaces the
    // very scene its node lives in, and the loop must not go round again.
    n->runAction(RepeatForever::create(CallFunc::create([&] {
        ++calls;
        Director::instance().replaceScene(Scene::create());
    })));
    ticks(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(LifecycleTest, BadInputLogsAndFallsBack) {
    std::vector<std::string> errors;
    auto previous = setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
    Node* n = addNode();
    bool reached = false;
    std::unique_ptr<FiniteTimeAction> none;
    // The empty pointer is skipped and the negative duration counts as zero, so the whole chain
    // finishes in the first tick.
    n->runAction(Sequence::create(MoveBy::create(-1, {10, 0}), std::move(none),
                                  CallFunc::create([&] { reached = true; })));
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(n->runAction(Repeat::create(nullptr, 3)), nullptr);
    // The callback fails the test if it is ever run.
    n->runAction(Repeat::create(CallFunc::create([] { FAIL() << "a negative count runs nothing"; }), -2));
    ticks(1);
    setLogSink(previous);
    EXPECT_TRUE(reached);
    EXPECT_EQ(n->getPositionX(), 10) << "a negative duration acts at once";
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    // The total covers the whole test, so adding or removing a bad call above changes it.
    EXPECT_EQ(errors.size(), 6u);
}

}  // namespace
