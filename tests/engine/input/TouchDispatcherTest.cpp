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

// Three full-screen nodes stacked back to front: "back", "middle", "front".
struct Stack {
    Scene* scene = nullptr;
    std::map<std::string, Node*> nodes;
    std::map<std::string, std::shared_ptr<TouchListener>> listeners;
    std::vector<std::string> log;
};

struct Setup {
    std::string name;
    bool claims, swallow, capture;
};

Stack build(const std::vector<Setup>& setups) {
    Stack st;
    auto scene = Scene::create();
    st.scene = scene.get();
    for (const auto& s : setups) {
        Node* n = scene->addChild(Node::create());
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
    Director::instance().runWithScene(std::move(scene));
    return st;
}

struct TouchCase {
    const char* what;
    std::vector<Setup> setups;
    std::vector<std::string> expected;
};

void PrintTo(const TouchCase& c, std::ostream* os) {
    *os << c.what;
}

class TouchTable : public SceneFixture, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchTable, PhasesReachTheRightListeners) {
    Stack st = build(GetParam().setups);
    TouchDispatcher d;
    d.touchBegan(st.scene, {10, 10});
    d.touchMoved({20, 20});
    d.touchEnded({20, 20});
    EXPECT_EQ(st.log, GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TouchTable,
    ::testing::Values(
        TouchCase{"front swallows: nothing beneath hears it",
                  {{"back", true, false, false}, {"front", true, true, false}},
                  {"front began", "front moved", "front ended"}},
        TouchCase{"no swallowing: every claimant hears every phase, front first",
                  {{"back", true, false, false}, {"front", true, false, false}},
                  {"front began", "back began", "front moved", "back moved", "front ended", "back ended"}},
        TouchCase{"not claiming: asked at began only, the touch goes on",
                  {{"back", true, true, false}, {"front", false, true, false}},
                  {"front began", "back began", "back moved", "back ended"}},
        TouchCase{"capturing listener beneath is asked first and does not block",
                  {{"back", true, false, true}, {"front", true, true, false}},
                  {"back began", "front began", "back moved", "front moved", "back ended", "front ended"}}));

using TouchDispatchTest = SceneFixture;

TEST_F(TouchDispatchTest, NodeLeavingMidTouchIsCancelledAndNotRunningNodesGetNothing) {
    Stack st = build({{"back", true, false, false}, {"front", true, false, false}});
    TouchDispatcher d;
    d.touchBegan(st.scene, {10, 10});
    auto detached = st.nodes["front"]->detachFromParent();  // leaves the scene but stays alive
    d.touchEnded({10, 10});
    EXPECT_EQ(st.log,
              (std::vector<std::string>{"front began", "back began", "front cancelled", "back ended"}));
    st.log.clear();
    d.touchBegan(st.scene, {10, 10});
    d.touchEnded({10, 10});
    EXPECT_EQ(st.log, (std::vector<std::string>{"back began", "back ended"}));
}

TEST_F(TouchDispatchTest, ListenerRemovingItsNodeDuringBeganIsSafe) {
    Stack st = build({{"back", true, false, false}});
    Node* victim = st.nodes["back"];
    st.listeners["back"]->onBegan = [victim](const Touch&) {
        victim->removeFromParent();
        return true;
    };
    TouchDispatcher d;
    d.touchBegan(st.scene, {10, 10});
    ticks(1);  // destroyed now
    d.touchMoved({11, 11});
    d.touchEnded({11, 11});
    SUCCEED();
}

TEST_F(TouchDispatchTest, BackKeyReachesOnlyRunningNodes) {
    Stack st = build({{"back", false, false, false}});
    std::vector<std::string> keys;
    auto loose = Node::create();
    KeyDispatcher::instance().addListener(st.nodes["back"],
                                          [&](const std::string& k) { keys.push_back("in:" + k); });
    KeyDispatcher::instance().addListener(loose.get(),
                                          [&](const std::string& k) { keys.push_back("out:" + k); });
    KeyDispatcher::instance().keyReleased("back");
    loose.reset();
    KeyDispatcher::instance().keyReleased("back");
    EXPECT_EQ(keys, (std::vector<std::string>{"in:back", "in:back"}));
    KeyDispatcher::reset();
}

}  // namespace
