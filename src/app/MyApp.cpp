/*
 * Starts the game by loading its entry module from the registry, and shows a bare BaseScene when
 * that gives nothing. The lifecycle hooks, called through AppBase, each put one named message on
 * the bus; while there is no bus, the notification is dropped.
 */
#include "app/MyApp.h"

#include "core/base/BaseScene.h"
#include "core/global/CoreGlobal.h"
#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace app {
namespace {

void send(const char* name) {
    if (auto* bus = core::G().message.get())
        bus->sendMessage(core::MessageManager::msg(name));
}

}  // namespace

MyApp::MyApp(engine::Application* platform) : AppBase(platform) {}

void MyApp::run() {
    engine::FileUtils::instance().addSearchPath("res/");
    auto& modules = core::G().modules;
    // Asking first keeps a game-less build from logging the registry's "not found" error. A
    // registered module whose require() gives nullptr also falls through to the empty scene, but a
    // factory that returns an empty std::any counts as started, since the pointer to it is not
    // null.
    if (modules.isRegistered(kGameEntry)) {
        if (modules.require(kGameEntry))
            return;
    } else {
        engine::log("no game entry module; showing an empty scene");
    }
    showFallbackScene();
}

void MyApp::onEnterBackground() {
    send(core::CoreMesgType::onEnterBackground);
}

void MyApp::onEnterForeground() {
    send(core::CoreMesgType::onEnterForeground);
}

void MyApp::showFallbackScene() {
    auto& director = engine::Director::instance();
    if (director.getRunningScene())
        director.replaceScene(std::make_unique<core::BaseScene>());
    else
        director.runWithScene(std::make_unique<core::BaseScene>());
}

}  // namespace app
