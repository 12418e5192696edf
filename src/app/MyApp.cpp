#include "app/MyApp.h"

#include "core/ExitAlert.h"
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
    if (core::G().modules.require(kGameEntry))
        return;
    engine::log("no game entry module; showing an empty scene");
    showFallbackScene();
}

void MyApp::onEnterBackground() {
    send(core::CoreMesgType::onEnterBackground);
}

void MyApp::onEnterForeground() {
    send(core::CoreMesgType::onEnterForeground);
}

void MyApp::showFallbackScene() {
    auto scene = engine::Scene::create();
    scene->setName("BaseScene");
    core::addExitFun(scene.get());
    auto& director = engine::Director::instance();
    if (director.getRunningScene())
        director.replaceScene(std::move(scene));
    else
        director.runWithScene(std::move(scene));
}

}  // namespace app
