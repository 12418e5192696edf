#pragma once
// The application object: hands over to the game's entry module once the core is up, and turns
// the platform's background and foreground notifications into bus messages.
//
//   core::init(application);
//   app::MyApp myApp(&application);
//   myApp.run();
#include "core/AppBase.h"

namespace app {

class MyApp : public core::AppBase {
public:
    static constexpr const char* kGameEntry = "pimberly.init";

    explicit MyApp(engine::Application* platform = nullptr);

    // Adds "res/" to the search paths and loads the game's entry module, which shows the first
    // scene; without one, an empty scene that still answers the back key.
    void run();
    void onEnterBackground() override;
    void onEnterForeground() override;

private:
    static void showFallbackScene();
};

}  // namespace app
