/*
 * Makes the SDK without plug-ins the default instance.
 */
#include "engine/platform/ChannelSdk.h"

#include "engine/platform/desktop/DesktopChannelSdk.h"

namespace engine {

std::unique_ptr<ChannelSdk> ChannelSdk::createDefault() {
    return std::make_unique<DesktopChannelSdk>();
}

}  // namespace engine
