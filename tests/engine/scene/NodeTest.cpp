/*
 * Checks the scene graph through the director's frames: transforms, draw order, lifecycle events,
 * scene changes, timers and actions. Tests build nodes, hand the scene to the director and then
 * advance time with ticks, so results depend on frame counts and not on the clock. Raw node
 * pointers stay usable after the scene is moved because the tree owns the nodes. Several tests pin
 * down whether a change applies at once or at the next frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/action/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// One placement of a node. expectedWorld includes the parent's offset of (100, 50), which the test
// sets itself.
struct Case {
    const char* what;
    Vec2 anchor;
    Size size;
    Vec2 position;
    float scaleX, scaleY, rotation;
    Vec2 local;
    Vec2 expectedWorld;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case;
// failures then show the case's name instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

class TransformTest : public SceneFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(TransformTest, LocalPointLandsOnScreen) {
    const Case& c = GetParam();
    auto parent = Node::create();
    parent->setPosition(100, 50);
    Node* n = parent->addChild(Node::create());
    n->setAnchorPoint(c.anchor);
    n->setContentSize(c.size);
    n->setPosition(c.position);
    n->setScale(c.scaleX, c.scaleY);
    n->setRotation(c.rotation);
    // The point is taken relative to the anchor, then scaled, rotated and moved. With a centred
    // anchor on a 40 by 20 node, local (0, 0) is (-20, -10) from it; mirroring x gives (20, -10),
    // which lands at (120, 40) with the parent's offset.
    Vec2 w = n->convertToWorldSpace(c.local);
    EXPECT_NEAR(w.x, c.expectedWorld.x, 1e-3) << c.what;
    EXPECT_NEAR(w.y, c.expectedWorld.y, 1e-3) << c.what;
    // The way back must undo the same transform, negative scales included.
    Vec2 back = n->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, c.local.x, 1e-3) << c.what;
    EXPECT_NEAR(back.y, c.local.y, 1e-3) << c.what;
}

// y points up, so a clockwise quarter turn takes (10, 0) to (0, -10), hence (100, 40) in the last
// case.
INSTANTIATE_TEST_SUITE_P(
    Anchors, TransformTest,
    ::testing::Values(
        Case{"bottom-left anchor", {0, 0}, {40, 20}, {10, 10}, 1, 1, 0, {0, 0}, {110, 60}},
        Case{"centre anchor", {0.5f, 0.5f}, {40, 20}, {10, 10}, 1, 1, 0, {0, 0}, {90, 50}},
        Case{"top-right anchor, scaled 2", {1, 1}, {40, 20}, {0, 0}, 2, 2, 0, {40, 20}, {100, 50}},
        Case{"mirrored x about the centre", {0.5f, 0.5f}, {40, 20}, {0, 0}, -1, 1, 0, {0, 0}, {120, 40}},
        Case{"mirrored y about the centre", {0.5f, 0.5f}, {40, 20}, {0, 0}, 1, -1, 0, {0, 0}, {80, 60}},
        Case{"rotated 90 clockwise", {0, 0}, {40, 20}, {0, 0}, 1, 1, 90, {10, 0}, {100, 40}}));

using NodeTest = SceneFixture;

TEST_F(NodeTest, EqualZKeepsOrderOfAddingAndNegativeZDrawsBehindParent) {
    auto root = Node::create();
    root->setName("root");
    for (auto [name, z] :
         std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 0}, {"c", 1}, {"back", -1}}) {
        Node* n = root->addChild(Node::create(), z);
        n->setName(name);
    }
    std::vector<Node*> order;
    root->collectInDrawOrder(order);
    std::vector<std::string> names;
    for (Node* n : order)
        names.push_back(n->getName());
    // A parent draws after its children of negative z and before the others; a and c share z 1 and
    // keep the order in which they were added.
    EXPECT_EQ(names, (std::vector<std::string>{"back", "root", "b", "a", "c"}));
}

TEST_F(NodeTest, EnterExitAndCleanupRunChildrenFirst) {
    std::vector<std::string> events;
    auto scene = Scene::create();
    Node* parent = scene->addChild(Node::create());
    Node* child = parent->addChild(Node::create());
    auto record = [&](const std::string& who) {
        return [&events, who](NodeEvent e) {
            events.push_back(who + (e == NodeEvent::Enter  ? ":enter"
                                    : e == NodeEvent::Exit ? ":exit"
                                                           : ":cleanup"));
        };
    };
    parent->setNodeEventHandler(record("parent"));
    child->setNodeEventHandler(record("child"));
    // The handlers are set before this call because running the scene is what sends the enter
    // events.
    Director::instance().runWithScene(std::move(scene));
    parent->removeFromParent();
    // Enter and exit reach the child before the parent, while cleanup reaches the parent first.
    EXPECT_EQ(events, (std::vector<std::string>{"child:enter", "parent:enter", "child:exit", "parent:exit",
                                                "parent:cleanup", "child:cleanup"}));
    // Detached at once, destroyed at the end of the frame.
    auto life = child->lifeToken();
    // The token watches the node without keeping it alive, so it can still be asked after the
    // tick, when the child pointer may no longer be used.
    EXPECT_FALSE(life.expired());
    ticks(1);
    EXPECT_TRUE(life.expired());
}

TEST_F(NodeTest, NodeRemovingItselfInItsUpdateIsSafe) {
    auto scene = Scene::create();
    Node* n = scene->addChild(Node::create());
    Node* sibling = scene->addChild(Node::create());
    int siblingUpdates = 0;
    // The removal happens while the frame's updates are being run. The sibling must still get its
    // update in that same frame, which is why three ticks have to give exactly three.
    n->scheduleUpdate([n](float) { n->removeFromParent(); });
    sibling->scheduleUpdate([&](float) { ++siblingUpdates; });
    Director::instance().runWithScene(std::move(scene));
    ticks(3);
    EXPECT_EQ(Director::instance().getRunningScene()->getChildrenCount(), 1u);
    EXPECT_EQ(siblingUpdates, 3);
}

TEST_F(NodeTest, ReplaceSceneBuildsNewThenExitsOldThenEntersNew) {
    std::vector<std::string> events;
    auto first = Scene::create();
    first->setNodeEventHandler([&](NodeEvent e) {
        if (e == NodeEvent::Exit)
            events.push_back("old exit");
    });
    Director::instance().runWithScene(std::move(first));
    auto second = Scene::create();
    events.push_back("new built");
    second->setNodeEventHandler([&](NodeEvent e) {
        if (e == NodeEvent::Enter)
            events.push_back("new enter");
    });
    // Kept to compare identity once ownership has moved to the director.
    Scene* raw = second.get();
    Director::instance().replaceScene(std::move(second));
    EXPECT_NE(Director::instance().getRunningScene(), raw) << "takes effect at the next frame";
    ticks(1);
    EXPECT_EQ(Director::instance().getRunningScene(), raw);
    EXPECT_EQ(events, (std::vector<std::string>{"new built", "old exit", "new enter"}));
}

TEST_F(NodeTest, TimersFireOnVirtualTimeAndCancelledNeverFire) {
    auto& s = Director::instance().getScheduler();
    int once = 0, repeat = 0, cancelled = 0;
    s.scheduleOnce([&] { ++once; }, 0.5f);
    s.scheduleRepeat([&](float) { ++repeat; }, 0.25f);
    // A timer cancelled by an earlier one in the same frame never fires.
    Scheduler::Handle h = 0;
    // The handle is captured by reference because it is assigned only on the next line; a copy
    // would still hold 0 when the timer fires.
    s.scheduleOnce([&] { s.unschedule(h); }, 0.1f);
    h = s.scheduleOnce([&] { ++cancelled; }, 0.1f);
    // 29 frames of 1/60 s are about 0.483 s, just short of the half second; the next tick reaches
    // it.
    ticks(29);
    EXPECT_EQ(once, 0);
    ticks(1);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeat, 2);
    ticks(60);
    EXPECT_EQ(once, 1);
    // 90 frames make 1.5 s, and 1.5 / 0.25 is 6 firings.
    EXPECT_EQ(repeat, 6);
    EXPECT_EQ(cancelled, 0);
}

}  // namespace

namespace {

using ActionStartTest = SceneFixture;

// An action started by a timer during a tick waits for the next frame, like one started between
// frames, so both land at the same time.
TEST_F(ActionStartTest, ActionStartedByATimerStepsFromTheNextFrame) {
    // Counts its steps through a pointer to the test's variable, since the node owns the action.
    // Its duration of one second outlasts the two ticks.
    struct Count : engine::ActionInterval {
        int* steps;
        explicit Count(int* s) : ActionInterval(1), steps(s) {}
        void update(float) override { ++*steps; }
    };
    auto scene = Scene::create();
    Node* n = scene->addChild(Node::create());
    Director::instance().runWithScene(std::move(scene));
    int byTimer = 0, between = 0;
    // A delay of 0 makes the timer fire within the first tick.
    Director::instance().getScheduler().scheduleOnce([&] { n->runAction(std::make_unique<Count>(&byTimer)); },
                                                     0);
    ticks(1);
    n->runAction(std::make_unique<Count>(&between));
    EXPECT_EQ(byTimer, 0);
    ticks(1);
    EXPECT_EQ(byTimer, 1);
    EXPECT_EQ(between, 1);
}

}  // namespace

namespace {

using OwnedTimerTest = SceneFixture;

TEST_F(OwnedTimerTest, ATimerBoundToAnOwnerEndsWithIt) {
    auto& s = Director::instance().getScheduler();
    auto owner = std::make_shared<char>();
    int fired = 0;
    // An interval of 0 fires on each tick. The owner is only a lifetime marker; its char is never
    // read.
    s.scheduleRepeat([&](float) { ++fired; }, 0, owner);
    ticks(2);
    owner.reset();
    ticks(2);
    EXPECT_EQ(fired, 2);
    // The timer is removed from the scheduler, not merely skipped.
    EXPECT_EQ(s.count(), 0u);
}

}  // namespace
