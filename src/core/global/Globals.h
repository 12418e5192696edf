#pragma once
// Every global of the client core, in one context: the configuration values, the values the
// core start-up sets, and the global services it creates (in the order of core::init). Reached
// through core::G(); tests start from a fresh one with core::resetGlobals().
//
//   core::G().message->sendMessage(core::MessageManager::msg(core::CoreMesgType::httpData));
//   if (core::G().IS_PC) ...
//   core::resetGlobals();  // everything back to the configuration's defaults, no service made
#include <memory>
#include <optional>
#include <string>

#include "core/ModuleRegistry.h"
#include "core/global/GameContext.h"
#include "core/global/Service.h"
#include "engine/data/Json.h"

namespace engine {
class Scheduler;
class SavedStateStore;
}  // namespace engine

namespace core {

class AppBase;
class ButtonEffect;
struct CoreMesgType;
struct CoreSkinType;
class GFuncs;
class GameAgent;
class GlobalClient;
class MessageManager;
class MusicManager;
class QYHttp;
class QYSocket;
class SGDownManager;
class ShareManager;
class StationMsg;
class TimerManager;
class coreprotocol;
class error_code_cn;

struct Globals {
    Globals();
    ~Globals();
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;

    // Drops every service, the last made first; the values stay.
    void dropServices();

    // --- configuration (config) ---
    int DEBUG = 0;
    bool DEBUG_FPS = false;
    bool DEBUG_MEM = false;
    bool LOAD_DEPRECATED_API = false;
    bool LOAD_SHORTCODES_API = true;
    std::string CONFIG_SCREEN_ORIENTATION = "landscape";
    int CONFIG_SCREEN_WIDTH = 1024;
    int CONFIG_SCREEN_HEIGHT = 768;
    std::string CONFIG_SCREEN_AUTOSCALE = "FIXED_HEIGHT";
    bool IS_QUILLORY_PLAT = false;
    bool IS_CHANNEL_SDK = true;
    bool IS_START_LOGIN = false;
    std::string CHANNEL_SDK_APPKEY;
    std::string CHANNEL_SDK_SECRET;
    std::string CHANNEL_SDK_PRIVATE_KEY;
    std::string CHANNEL_SDK_LOGIN_SERVER;
    std::string xxteaKey;  // the save key: never logged

    // --- set by the core start-up, in its order ---
    std::string SOCKET_SERVER_PATH;
    int SOCKET_SERVER_PORT = 0;
    std::string HTTP_SERVER_PATH;
    int HTTP_SERVER_PORT = 0;
    std::optional<std::string> device_cachepath;  // a host may set it before the start-up

    engine::Scheduler* scheduler = nullptr;  // the director's, not owned
    Service<core::coreprotocol> coreprotocol = noService<core::coreprotocol>();
    Service<core::error_code_cn> error_code = noService<core::error_code_cn>();
    Service<core::GlobalClient> GlobalClient = noService<core::GlobalClient>();
    const core::CoreMesgType* CoreMesgType = nullptr;
    const core::CoreSkinType* CoreSkinType = nullptr;
    Service<core::ButtonEffect> ButtonEffect = noService<core::ButtonEffect>();
    Service<core::GFuncs> GFuncs = noService<core::GFuncs>();
    bool RichLabel = false;  // the rich-text label class is loaded
    Service<core::GameAgent> gameAgent = noService<core::GameAgent>();
    Service<core::MessageManager> message = noService<core::MessageManager>();
    Service<core::SGDownManager> sgdownManager = noService<core::SGDownManager>();
    Service<core::MusicManager> musicManager = noService<core::MusicManager>();
    Service<core::StationMsg> coreStation = noService<core::StationMsg>();  // the core reply station
    Service<core::QYSocket> sockets = noService<core::QYSocket>();
    Service<core::QYHttp> https = noService<core::QYHttp>();
    std::optional<engine::Json> httpCookie;  // the cookie jar: nothing until the first good reply
    std::string coreUUID;
    bool IS_PC = false;
    Service<core::TimerManager> TimerManager = noService<core::TimerManager>();
    Service<core::ShareManager> ShareManager = noService<core::ShareManager>();
    Service<engine::SavedStateStore> gameState = noService<engine::SavedStateStore>();
    engine::Json userData = engine::Json::object();

    // --- set by the game ---
    int GAME_SERVER_ID = 0;
    std::unique_ptr<GameContext> game;  // the game's own globals; dropped when leaving for the host

    ModuleRegistry modules;  // the module loader's registry

    // The application object (`app`); set by AppBase, not owned.
    AppBase* app = nullptr;
    bool exitAlertShowing = false;  // the exit question waits for an answer
};

// The one context.
[[nodiscard]] Globals& G();

// Drops every service and starts again from the configuration's defaults.
void resetGlobals();

}  // namespace core
