#pragma once
// The host's application object: the platform's background and foreground notifications go to
// the host, which calls the callbacks that the core registered with it in host mode.
//
//   demohost::DemoHostApp app(&application);  // core::G().app from here on
#include "core/AppBase.h"

namespace demohost {

class DemoHostApp : public core::AppBase {
public:
    explicit DemoHostApp(engine::Application* platform) : AppBase(platform) {}

    void onEnterBackground() override;
    void onEnterForeground() override;
};

}  // namespace demohost
