/*
 * Builds small node trees, sends one touch through them and compares the logged phases with the
 * expected order. Listeners are asked from front to back when a touch begins; those that return
 * true are its claimants and hear the later phases, and a claimant that swallows ends the asking.
 * A capturing listener is asked before its own subtree, but not before what is drawn in front of
 * it. The table covers these rules for undisturbed touches, and the later tests change the scene
 * while the finger is down.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../scene/SceneFixture.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Full-screen nodes, each with one listener that logs its phases. A node goes under the scene or
// under a node made before it, at its z-order; siblings added later are drawn in front.
struct Stack {
    // Not owned: the Director holds the scene once build has passed it on.
    Scene* scene = nullptr;
    std::map<std::string, Node*> nodes;
    std::map<std::string, std::shared_ptr<TouchListener>> listeners;
    std::vector<std::string> log;
};

struct Setup {
    std::string name;
    // claims is what onBegan will return; the other two are copied to the listener's flags.
    bool claims, swallow, capture;
    std::string parent = {};  // empty: the scene
    int z = 0;
};

Stack build(const std::vector<Setup>& setups) {
    Stack st;
    auto scene = Scene::create();
    st.scene = scene.get();
    for (const auto& s : setups) {
        // The parent has to come earlier in the list, otherwise at() throws.
        Node* parent = s.parent.empty() ? scene.get() : st.nodes.at(s.parent);
        Node* n = parent->addChild(Node::create(), s.z);
        // The nodes share one size, so a touch at (10, 10) leaves only tree order and flags to
        // decide who hears it.
        n->setContentSize({1024, 768});
        auto l = std::make_shared<TouchListener>();
        std::string name = s.name;
        auto* log = &st.log;
        l->onBegan = [log, name, claims = s.claims](const Touch&) {
            log->push_back(name + " began");
            return claims;
        };
        l->onMoved = [log, name](const Touch&) { log->push_back(name + " moved"); };
        l->onEnded = [log, name](const Touch&) { log->push_back(name + " ended"); };
        l->onCancelled = [log, name](const Touch&) { log->push_back(name + " cancelled"); };
        l->swallow = s.swallow;
        l->capture = s.capture;
        n->addTouchListener(l);
        st.nodes[name] = n;
        st.listeners[name] = l;
    }
    // st.scene was taken earlier because the local pointer gives up the scene here.
    Director::instance().runWithScene(std::move(scene));
    return st;
}

struct TouchCase {
    const char* what;
    std::vector<Setup> setups;
    std::vector<std::string> expected;
};

// GoogleTest finds this overload by argument type and prints the title of a failing case instead
// of its raw bytes.
void PrintTo(const TouchCase& c, std::ostream* os) {
    *os << c.what;
}

// Each table row runs as a test of its own, with a fresh fixture around it.
class TouchTable : public SceneFixture, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchTable, PhasesReachTheRightListeners) {
    Stack st = build(GetParam().setups);
    TouchDispatcher d;
    d.touchBegan(st.scene, {10, 10});
    // Only the began call names the scene. Later phases go to the claimants remembered from it, so
    // they need just a position.
    d.touchMoved({20, 20});
    d.touchEnded({20, 20});
    EXPECT_EQ(st.log, GetParam().expected) << GetParam().what;
}

// Each case logs only what it expects to hear: "X began, X moved, X ended" for every claimant.
std::vector<std::string> heard(std::vector<std::string> began, std::vector<std::string> claimants) {
    // For began {front, back} and claimants {back} this gives "front began", "back began", "back
    // moved", "back ended". A phase passes through all claimants before the next one starts.
    std::vector<std::string> log;
    for (const auto& b : began)
        log.push_back(b + " began");
    for (const char* phase : {" moved", " ended"}) {
        for (const auto& c : claimants)
            log.push_back(c + phase);
    }
    return log;
}

// Flags read claims, swallow, capture, followed by parent and z-order. Swallowing counts only
// together with a claim: in the "not claiming" row front swallows but returns false, so back is
// still asked. In the panel row close was added last and is asked first, then dimming claims and
// swallows, so tiles is never reached although it captures. In the first nested row outer captures
// and goes first, front follows because z 1 puts it before inner, and inner goes before its own
// leaf.
INSTANTIATE_TEST_SUITE_P(
    Rules, TouchTable,
    ::testing::Values(
        TouchCase{"front swallows: nothing beneath hears it",
                  {{"back", true, false, false}, {"front", true, true, false}},
                  heard({"front"}, {"front"})},
        TouchCase{"no swallowing: every claimant hears every phase, front first",
                  {{"back", true, false, false}, {"front", true, false, false}},
                  heard({"front", "back"}, {"front", "back"})},
        TouchCase{"not claiming: asked at began only, the touch goes on",
                  {{"back", true, true, false}, {"front", false, true, false}},
                  heard({"front", "back"}, {"back"})},
        // A dialog over a panel whose full-screen layer captures: the dialog's dimming holds.
        TouchCase{"capture beneath a swallowing sibling hears nothing",
                  {{"layer", true, false, true}, {"dimming", true, true, false}},
                  heard({"dimming"}, {"dimming"})},
        TouchCase{"capture inside a panel beneath a swallowing dialog hears nothing",
                  {{"panel", false, false, false},
                   {"tiles", true, false, true, "panel", 10},
                   {"dialog", false, false, false, "", 9999},
                   {"dimming", true, true, false, "dialog"},
                   {"close", false, true, false, "dialog"}},
                  heard({"close", "dimming"}, {"dimming"})},
        TouchCase{"capture beneath a dialog that claims nothing still hears it",
                  {{"layer", true, false, true}, {"tip", false, true, false}},
                  heard({"tip", "layer"}, {"layer"})},
        // A carousel's capturing node and the cards drawn in front of it, in its own subtree.
        TouchCase{"capture above its own children: asked first, even before a swallowing child",
                  {{"carousel", true, false, true},
                   {"card", true, true, false, "carousel"},
                   {"behind", true, false, false, "carousel", -1}},
                  heard({"carousel", "card"}, {"carousel", "card"})},
        TouchCase{"a swallowing capture hides the touch from its own children",
                  {{"carousel", true, true, true}, {"card", true, false, false, "carousel"}},
                  heard({"carousel"}, {"carousel"})},
        TouchCase{"without capture a node hears after its children in front and before those behind",
                  {{"carousel", true, false, false},
                   {"behind", true, false, false, "carousel", -1},
                   {"card", true, false, false, "carousel"}},
                  heard({"card", "carousel", "behind"}, {"card", "carousel", "behind"})},
        TouchCase{"nested captures: outer, inner, then the inner's children",
                  {{"outer", true, false, true},
                   {"inner", true, false, true, "outer"},
                   {"leaf", true, false, false, "inner"},
                   {"front", true, false, false, "outer", 1}},
                  heard({"outer", "front", "inner", "leaf"}, {"outer", "front", "inner", "leaf"})},
        TouchCase{"nested: a swallowing child in front hides an inner capture behind it",
                  {{"outer", true, false, true},
                   {"inner", true, false, true, "outer"},
                   {"leaf", true, false, false, "inner"},
                   {"front", true, true, false, "outer", 1}},
                  heard({"outer", "front"}, {"outer", "front"})},
        TouchCase{"capturing siblings: the front one's subtree before the back one's",
                  {{"back", true, false, true},
                   {"backChild", true, false, false, "back"},
                   {"front", true, false, true},
                   {"frontChild", true, false, false, "front"}},
                  heard({"front", "frontChild", "back", "backChild"},
                        {"front", "frontChild", "back", "backChild"})},
        TouchCase{
            "capture does not lift a child above a swallowing sibling of its parent",
            {{"map", true, false, false}, {"ring", true, false, true, "map"}, {"button", true, true, false}},
            heard({"button"}, {"button"})}));

using TouchDispatchTest = SceneFixture;

TEST_F(TouchDispatchTest, NodeLeavingMidTouchIsCancelledAndNotRunningNodesGetNothing) {
    Stack st = build({{"back", true, false, false}, {"front", true, false, false}});
    TouchDispatcher d;
    d.touchBegan(st.scene, {10, 10});
    // Holding the returned pointer keeps the node alive, so the cancel below is due to leaving the
    // scene and not to destruction.
    auto detached = st.nodes["front"]->detachFromParent();  // leaves the scene but stays alive
    d.touchEnded({10, 10});
    // The detached node is told that the touch was cancelled, not ended, while the claimant still
    // in the scene gets its normal end.
    EXPECT_EQ(st.log,
              (std::vector<std::string>{"front began", "back began", "front cancelled", "back ended"}));
    st.log.clear();
    d.touchBegan(st.scene, {10, 10});
    d.touchEnded({10, 10});
    EXPECT_EQ(st.log, (std::vector<std::string>{"back began", "back ended"}));
}

// A dialog shown while a finger is down (the play-time reminder over a dragged tile) holds the
// screen from then on: claimants beneath it are cancelled, one drawn in front keeps the touch,
// and a hidden dialog (its dimming claims nothing) takes nothing.
TEST_F(TouchDispatchTest, ADialogComingMidTouchCancelsTheClaimantsBeneathIt) {
    for (const bool shown : {true, false}) {
        // From front to back the order is top, because of z 1, then tiles, which was added after
        // board, then board.
        Stack st = build({{"board", true, false, false},
                          {"tiles", true, false, true},
                          {"top", true, false, false, "", 1}});
        ticks(1);  // the second round's scene replaces the first
        TouchDispatcher d;
        d.touchBegan(st.scene, {10, 10});
        auto dim = std::make_shared<TouchListener>();
        dim->swallow = true;
        // A listener with this flag is asked through onBegan even though it came after the touch
        // began. True cancels the claimants behind it, false changes nothing for them.
        dim->holdsScreen = true;
        dim->onBegan = [shown](const Touch&) { return shown; };
        st.scene->addChild(Node::create())->addTouchListener(dim);  // in front of all but "top"
        d.touchMoved({20, 20});
        d.touchEnded({20, 20});
        // When shown, both cancels come before top hears the move. The dialog's own listener does
        // not write to the log, so it leaves no entry of its own.
        const std::vector<std::string> expected =
            shown
                ? std::vector<std::string>{"top began",       "tiles began", "board began", "tiles cancelled",
                                           "board cancelled", "top moved",   "top ended"}
                : heard({"top", "tiles", "board"}, {"top", "tiles", "board"});
        EXPECT_EQ(st.log, expected) << (shown ? "shown" : "hidden");
    }
}

TEST_F(TouchDispatchTest, ListenerRemovingItsNodeDuringBeganIsSafe) {
    Stack st = build({{"back", true, false, false}});
    Node* victim = st.nodes["back"];
    // Swaps the callback on the listener object that the node already holds. It removes the node
    // while the dispatcher is still inside the call, and then claims the touch all the same.
    st.listeners["back"]->onBegan = [victim](const Touch&) {
        victim->removeFromParent();
        return true;
    };
    TouchDispatcher d;
    d.touchBegan(st.scene, {10, 10});
    ticks(1);  // destroyed now
    // The touch was claimed, but the claimant's node is gone by now, so these phases must cope
    // with a missing target.
    d.touchMoved({11, 11});
    d.touchEnded({11, 11});
    // There is nothing to compare: reaching this point without a crash is the result.
    SUCCEED();
}

TEST_F(TouchDispatchTest, BackKeyReachesOnlyRunningNodes) {
    Stack st = build({{"back", false, false, false}});
    std::vector<std::string> keys;
    // Never added to a scene, so it is not running and its listener must stay silent.
    auto loose = Node::create();
    KeyDispatcher::instance().addListener(st.nodes["back"],
                                          [&](const std::string& k) { keys.push_back("in:" + k); });
    KeyDispatcher::instance().addListener(loose.get(),
                                          [&](const std::string& k) { keys.push_back("out:" + k); });
    KeyDispatcher::instance().keyReleased("back");
    // The node goes away while its listener is still registered; the next key event has to pass
    // over it.
    loose.reset();
    KeyDispatcher::instance().keyReleased("back");
    EXPECT_EQ(keys, (std::vector<std::string>{"in:back", "in:back"}));
    // The dispatcher is process-wide and its callbacks refer to the local keys, so they must not
    // outlive this test.
    KeyDispatcher::reset();
}

}  // namespace
