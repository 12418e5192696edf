#pragma once
// The application base: the one application object (`app` of the context) that hears the
// platform's enter-background and enter-foreground notifications and can end the application.
//
//   class MyApp : public core::AppBase { ... };
//   MyApp app(&application);   // G().app == &app from here on
#include "engine/app/Application.h"

namespace core {

class AppBase {
public:
    // Routes the platform's notifications (when there is a platform) to the two hooks.
    explicit AppBase(engine::Application* platform = nullptr);
    virtual ~AppBase();
    AppBase(const AppBase&) = delete;
    AppBase& operator=(const AppBase&) = delete;

    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
    // Ends the main loop (and so the process).
    virtual void exit();

private:
    engine::Application* platform_;
};

}  // namespace core
