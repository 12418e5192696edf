/*
 * Supplies the build settings as strings and writes the start values into the context's globals.
 * Each setting is a macro with a default, wrapped by a getter, and apply() copies five of them. It
 * leaves out the two server paths, which are read through their getters.
 */
#include "config.h"

#include "core/global/Globals.h"

// Build settings: a build passes its own values as compile definitions of these names.
#ifndef PIM_CHANNEL_SDK_APPKEY
#define PIM_CHANNEL_SDK_APPKEY "5C1E7A3B-94D2-4F08-B6A1-2E9D0C7F3B45"
#endif
#ifndef PIM_CHANNEL_SDK_SECRET
#define PIM_CHANNEL_SDK_SECRET "8f64decec8db784457f93ea95481110b"
#endif
#ifndef PIM_CHANNEL_SDK_PRIVATE_KEY
#define PIM_CHANNEL_SDK_PRIVATE_KEY "D4A50DF54751B538F6F3A8EE535277B7"
#endif
#ifndef PIM_CHANNEL_SDK_LOGIN_SERVER
#define PIM_CHANNEL_SDK_LOGIN_SERVER "http://127.0.0.1:8080/quillory/sdk/login"
#endif
#ifndef PIM_XXTEA_KEY
#define PIM_XXTEA_KEY "tukamoro7350"
#endif
#ifndef PIM_HTTP_SERVER_PATH
#define PIM_HTTP_SERVER_PATH "127.0.0.1"
#endif
#ifndef PIM_SOCKET_SERVER_PATH
#define PIM_SOCKET_SERVER_PATH "127.0.0.1"
#endif

namespace config {

// A value passed by the build must keep its quotes, since the macro is returned as a std::string;
// a bare word would be read as an identifier.
std::string channelSdkAppKey() {
    return PIM_CHANNEL_SDK_APPKEY;
}
std::string channelSdkSecret() {
    return PIM_CHANNEL_SDK_SECRET;
}
std::string channelSdkPrivateKey() {
    return PIM_CHANNEL_SDK_PRIVATE_KEY;
}
std::string channelSdkLoginServer() {
    return PIM_CHANNEL_SDK_LOGIN_SERVER;
}
std::string xxteaKey() {
    return PIM_XXTEA_KEY;
}
std::string httpServerPath() {
    return PIM_HTTP_SERVER_PATH;
}
std::string socketServerPath() {
    return PIM_SOCKET_SERVER_PATH;
}

// Overwrites whatever the globals hold, so a later call would undo changes made to these switches
// at run time.
void apply(core::Globals& g) {
    g.DEBUG = 0;
    g.DEBUG_FPS = false;
    g.DEBUG_MEM = false;
    g.LOAD_DEPRECATED_API = false;
    g.LOAD_SHORTCODES_API = true;
    g.CONFIG_SCREEN_ORIENTATION = "landscape";
    g.CONFIG_SCREEN_WIDTH = 1024;
    g.CONFIG_SCREEN_HEIGHT = 768;
    g.CONFIG_SCREEN_AUTOSCALE = "FIXED_HEIGHT";
    // While this is false, the exit alert skips the channel SDK's own exit even though
    // IS_CHANNEL_SDK is true, and BSMScene starts with its first clip.
    g.IS_QUILLORY_PLAT = false;
    g.IS_CHANNEL_SDK = true;
    g.IS_START_LOGIN = false;
    g.CHANNEL_SDK_APPKEY = channelSdkAppKey();
    g.CHANNEL_SDK_SECRET = channelSdkSecret();
    g.CHANNEL_SDK_PRIVATE_KEY = channelSdkPrivateKey();
    g.CHANNEL_SDK_LOGIN_SERVER = channelSdkLoginServer();
    g.xxteaKey = xxteaKey();
}

}  // namespace config
