/*
 * Exceptions thrown by a scheduled timer or a node's update must end at the installed error
 * handler while the main loop keeps running, and a handler that throws must be contained too. The
 * handler is shared by the whole process, so each test keeps the one it replaces and puts it back.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "../scene/SceneFixture.h"
#include "engine/base/Guard.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

using GuardTest = SceneFixture;

TEST_F(GuardTest, ThrowingCallbacksReachTheHandlerAndTheLoopGoesOn) {
    std::vector<std::string> messages;
    std::string trace;
    auto old = setErrorHandler([&](const std::string& m, const std::string& t) {
        messages.push_back(m);
        trace = t;
    });
    auto scene = Scene::create();
    Node* n = scene->addChild(Node::create());
    int updates = 0;
    n->scheduleUpdate([&](float) {
        ++updates;
        throw std::runtime_error("update broke");
    });
    Director::instance().getScheduler().scheduleOnce([] { throw ScriptError("timer broke"); }, 0);
    Director::instance().runWithScene(std::move(scene));
    ticks(2);
    setErrorHandler(old);
    EXPECT_EQ(updates, 2);
    // One report from the timer plus one for each of the two ticks: an update that throws stays
    // scheduled and runs again.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], "timer broke");
    EXPECT_EQ(messages[1], "update broke");
    EXPECT_NE(trace.find("stack traceback:"), std::string::npos);
}

TEST(Guard, HandlerThatThrowsFallsBackToPrinting) {
    auto old =
        setErrorHandler([](const std::string&, const std::string&) { throw std::logic_error("handler"); });
    EXPECT_NO_THROW(guarded([] { throw std::runtime_error("x"); }));
    setErrorHandler(old);
}
