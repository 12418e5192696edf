/*
 * Checks that nodes, layers and scenes of the core stop hearing messages as soon as they leave the
 * stage, and that a scene gives up the back key too. Probes built on each base class write their
 * enter, exit and heard steps to one shared log, so the order of entries shows when a listener was
 * still registered. Each probe sends a message from its own exit step, after the base class has
 * run, which makes a listener dropped too late visible as an extra "heard".
 */
#include "core/base/BaseNode.h"

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/base/BaseLayer.h"
#include "core/base/BaseScene.h"
#include "core/global/CoreGlobal.h"

namespace {

using core::CoreMesgType;
using core::MessageManager;

// Records its hooks and what it heard; its exit step tries to hear one more message.
template <class Base>
struct Probe : Base {
    explicit Probe(std::vector<std::string>* log) : log_(log) {}
    void onEnter() override {
        Base::onEnter();
        log_->push_back("enter");
        // Registered on each enter because leaving drops the listener; a node put back on a scene
        // would otherwise stay deaf. The this-> is needed since addMessage comes from a base that
        // depends on the template parameter.
        this->addMessage(CoreMesgType::httpData, "_onHttp",
                         [this](const engine::Json&) { log_->push_back("heard"); });
    }
    void onExit() override {
        // The base step must come first: it drops the listeners, so the message sent below can
        // reach others but not this object.
        Base::onExit();
        log_->push_back("exit");
        core::G().message->sendMessage(MessageManager::msg(CoreMesgType::httpData));
    }
    std::vector<std::string>* log_;
};

struct NodeProbe : Probe<core::BaseNode> {
    using Probe::Probe;
    // Logged on removal with clean-up, not on a plain detach, so the log tells the two ways of
    // leaving apart.
    void onCleanup() override { log_->push_back("cleanup"); }
};
using LayerProbe = Probe<core::BaseLayer>;

class BaseNodeTest : public CoreFixture {
protected:
    void send() { bus().sendMessage(MessageManager::msg(CoreMesgType::httpData)); }
    std::vector<std::string> log;
};

TEST_F(BaseNodeTest, NodeAndLayerStopHearingWhenTheyLeaveEvenBeforeCleanup) {
    auto* scene = runScene();
    auto* node = scene->addChild(std::make_unique<NodeProbe>(&log));
    auto* layer = scene->addChild(std::make_unique<LayerProbe>(&log));
    send();
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "enter", "heard", "heard"}));
    log.clear();

    // Detached without clean-up: still alive, but deaf from the start of its own exit step.
    auto kept = node->detachFromParent();
    layer->removeFromParent();
    send();
    // The node's exit step sends: only the layer, still on the scene, hears it.
    EXPECT_EQ(log, (std::vector<std::string>{"exit", "heard", "exit"}));
    EXPECT_EQ(bus().listenerCount(CoreMesgType::httpData), 0u);

    // Back on the scene it listens again, as its onEnter registers anew.
    log.clear();
    scene->addChild(std::move(kept));
    send();
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "heard"}));
    log.clear();
    // The raw pointer is still good here, as ownership went from kept back to the scene.
    node->removeFromParent(true);
    EXPECT_EQ(log, (std::vector<std::string>{"exit", "cleanup"}));
}

TEST_F(BaseNodeTest, DestroyedNodeIsNeverCalled) {
    {
        // This node never enters a scene, so no exit step runs and its destructor alone has to
        // drop the listener.
        auto node = std::make_unique<NodeProbe>(&log);
        node->addMessage(CoreMesgType::httpData, "_late",
                         [&](const engine::Json&) { log.push_back("late"); });
    }
    send();
    EXPECT_TRUE(log.empty());
}

struct SceneProbe : Probe<core::BaseScene> {
    using Probe::Probe;
};
struct TitleScene : core::BaseScene {
    // The name is set after the BaseScene constructor has run, so it replaces the default
    // "BaseScene".
    TitleScene() { setName("MainScenes"); }
};

TEST_F(BaseNodeTest, SceneNameBackKeyAndListenersEndWithTheScene) {
    auto& keys = engine::KeyDispatcher::instance();
    auto& director = engine::Director::instance();
    director.runWithScene(std::make_unique<SceneProbe>(&log));
    EXPECT_EQ(director.getRunningScene()->getName(), "BaseScene");
    EXPECT_EQ(keys.count(), 1u);

    auto title = std::make_unique<TitleScene>();
    EXPECT_EQ(title->getName(), "MainScenes");
    director.replaceScene(std::move(title));
    // The replacement happens in the tick: the old scene leaves and gives up the back key, the new
    // one takes it, and the count is 1 again.
    ticks(1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"})) << "its exit step heard nothing";
    EXPECT_EQ(keys.count(), 1u) << "only the new scene takes the back key";
    send();
    EXPECT_EQ(bus().listenerCount(CoreMesgType::httpData), 0u);
}

}  // namespace
