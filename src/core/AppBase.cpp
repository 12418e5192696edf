/*
 * Ties the application object to the platform and the context: the constructor installs a
 * lifecycle handler and sets G().app, and the destructor takes both back.
 */
#include "core/AppBase.h"

#include "core/global/Globals.h"
#include "engine/scene/Director.h"

namespace core {

AppBase::AppBase(engine::Application* platform) : platform_(platform) {
    if (platform_)
        platform_->setLifecycleHandler([this](bool background) {
            if (background)
                onEnterBackground();
            else
                onEnterForeground();
        });
    G().app = this;
}

AppBase::~AppBase() {
    // The handler captures this, so it must not outlive the object.
    if (platform_)
        platform_->setLifecycleHandler({});
    // If another application object has registered itself since, its pointer stays.
    if (G().app == this)
        G().app = nullptr;
}

void AppBase::exit() {
    engine::Director::instance().end();
}

}  // namespace core
