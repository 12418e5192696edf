#include "core/ExitAlert.h"

#include "core/AppBase.h"
#include "core/global/Globals.h"
#include "core/manager/GameAgent.h"
#include "engine/device/Device.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/platform/ChannelSdk.h"
#include "engine/scene/Director.h"

namespace core {
namespace {

bool channelSdkExit() {
    if (!G().IS_QUILLORY_PLAT || !G().IS_CHANNEL_SDK)
        return false;
    auto& sdk = engine::ChannelSdk::instance();
    const std::string channel = sdk.channelId();
    if (channel != "000016" && channel != "000005")
        return false;
    if (!sdk.hasUserPlugin() || !sdk.isFunctionSupported("exit"))
        return false;
    sdk.callFunction("exit");
    return true;
}

void quit() {
    if (G().gameAgent)
        G().gameAgent->singOut();
    if (G().app)
        G().app->exit();
    else
        engine::Director::instance().end();
}

}  // namespace

void addExitFun(engine::Node* target) {
    if (!target)
        return;
    auto& keys = engine::KeyDispatcher::instance();
    keys.removeListenersOf(target);  // turned on once, however often a scene asks
    keys.addListener(target, [](const std::string& key) {
        if (key == "back")
            showExitAlert();
    });
}

void removeExitFun(engine::Node* target) {
    if (target)
        engine::KeyDispatcher::instance().removeListenersOf(target);
}

void showExitAlert() {
    if (channelSdkExit())
        return;
    // A second back press while the question waits would stack a second alert.
    if (G().exitAlertShowing)
        return;
    G().exitAlertShowing = true;
    const bool shown = engine::Device::instance().showAlert("温馨提示", "您是否确定退出应用？", {"YES", "NO"},
                                                            [](int button) {
                                                                G().exitAlertShowing = false;
                                                                if (button == 1)
                                                                    quit();
                                                            });
    // Nothing will answer an alert that could not be shown; the next back press asks again.
    if (!shown)
        G().exitAlertShowing = false;
}

}  // namespace core
