/*
 * Passes both platform notifications on to the HostApplication instance, without calling AppBase's
 * own handlers.
 */
#include "tools/demohost/DemoHostApp.h"

#include "engine/platform/HostApplication.h"

namespace demohost {

void DemoHostApp::onEnterBackground() {
    engine::HostApplication::instance().enterBackground();
}

void DemoHostApp::onEnterForeground() {
    engine::HostApplication::instance().enterForeground();
}

}  // namespace demohost
