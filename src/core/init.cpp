/*
 * Brings up the core's shared context and takes it down again. Control runs through init() from
 * top to bottom, and each step fills fields of G() that later steps read, so the order is part of
 * the contract: cache folder and server values, then services, then platform flags, then the SDK
 * that depends on those flags. The string helpers outside the anonymous namespace touch no global
 * state.
 */
#include "core/init.h"

#include "config.h"
#include "core/ErrorHandler.h"
#include "core/data/UserData.h"
#include "core/effect/ButtonEffect.h"
#include "core/errorCode/error_code_cn.h"
#include "core/global/CoreGlobal.h"
#include "core/global/GlobalClient.h"
#include "core/global/Globals.h"
#include "core/manager/GameAgent.h"
#include "core/manager/MessageManager.h"
#include "core/manager/MusicManager.h"
#include "core/manager/SGDownManager.h"
#include "core/manager/ShareManager.h"
#include "core/manager/TimerManager.h"
#include "core/net/QYHttp.h"
#include "core/net/QYSocket.h"
#include "core/platform/HostInterface.h"
#include "core/protocol/coreprotocol.h"
#include "core/station/StationMsg.h"
#include "core/util/GFuncs.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/platform/ChannelSdk.h"
#include "engine/scene/Director.h"

namespace core {
namespace {

// As wide as the default width of centred(), so a centred title sits in the middle of its rules.
const std::string kRule(59, '=');

void banner(const std::string& title) {
    engine::log(kRule);
    engine::log(title);
    engine::log(kRule);
}

void setServerGlobals(Globals& g) {
    g.SOCKET_SERVER_PATH = config::socketServerPath();
    g.SOCKET_SERVER_PORT = 50000;
    g.HTTP_SERVER_PATH = config::httpServerPath();
    g.HTTP_SERVER_PORT = 8080;
}

// Sources in falling priority: a value already in the context, the host's path, then the
// platform's own folder. The optional is tested and not its text, so even an empty string already
// set is kept.
void setCacheFolder(Globals& g) {
    if (g.device_cachepath)
        return;
    if (auto fromHost = HostInterface::cachePath()) {
        g.device_cachepath = *fromHost;
        return;
    }
    g.device_cachepath = cacheFolderFor(engine::Device::instance().platformName(),
                                        engine::FileUtils::instance().writablePath());
}

// Each assignment moves in the deleter together with the pointer, which replaces the do-nothing
// deleter that noService() put there.
void createServices(Globals& g) {
    // Borrowed from the director, and needed by the scheduleRepeat call further down.
    g.scheduler = &engine::Director::instance().getScheduler();
    g.coreprotocol = makeService<core::coreprotocol>();
    g.error_code = makeService<core::error_code_cn>();
    g.GlobalClient = makeService<core::GlobalClient>();
    g.CoreMesgType = &core::CoreMesgType::table();
    g.CoreSkinType = &core::CoreSkinType::table();
    g.ButtonEffect = makeService<core::ButtonEffect>();
    g.GFuncs = makeService<core::GFuncs>(engine::Device::instance().random());
    g.RichLabel = true;
    g.gameAgent = makeService<core::GameAgent>();
    g.gameAgent->init();
    g.message = makeService<core::MessageManager>();
    g.sgdownManager = makeService<core::SGDownManager>();
    g.musicManager = makeService<core::MusicManager>();
    g.coreStation = makeService<core::StationMsg>();
    g.coreStation->init();
    g.sockets = makeService<core::QYSocket>();
    g.sockets->init();
    g.https = makeService<core::QYHttp>();
    g.https->init();
    // The callback captures nothing, so it holds no pointer to a service that shutdown() drops.
    g.scheduler->scheduleRepeat([](float) { engine::HttpClient::instance().poll(); }, 0);  // HTTP endings
    g.httpCookie.reset();
    g.coreUUID = engine::Device::instance().deviceId();
    engine::logInfo(" # coreUUID                    = " + g.coreUUID);
}

// Reads both platform flags, so init() must have settled them first. On a desktop, or with the
// switch off, the SDK is never touched.
void setUpChannelSdk(Globals& g) {
    if (g.IS_PC || !g.IS_CHANNEL_SDK)
        return;
    auto& sdk = engine::ChannelSdk::instance();
    sdk.init(g.CHANNEL_SDK_APPKEY, g.CHANNEL_SDK_SECRET, g.CHANNEL_SDK_PRIVATE_KEY,
             g.CHANNEL_SDK_LOGIN_SERVER);
    sdk.loadAllPlugins();
    // The push question comes after loadAllPlugins, since it asks about a plugin.
    if (sdk.hasPushPlugin())
        sdk.startPush();
}

}  // namespace

// The platform name is matched exactly, in lower case. On "ios", "/a/Documents/b/" becomes
// "/a/Library/Caches/b/".
std::string cacheFolderFor(const std::string& platform, const std::string& writablePath) {
    if (platform != "ios")
        return writablePath;
    std::string out = writablePath;
    const std::string from = "Documents", to = "Library/Caches";
    // The search resumes behind the inserted text, so a replacement is not scanned again. In
    // "/a/Documents/" the match is at 3, and the next search starts at 3 + 14 = 17.
    for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
        out.replace(at, from.size(), to);
    return out;
}

bool isPcPlatform(const std::string& platform) {
    return platform == "windows" || platform == "mac" || platform == "linux";
}

// Pads with spaces on both sides; an odd spare space goes to the right. "INIT CONFIG" has 11
// bytes, so at width 59 it gets 24 on each side; "ab" at width 5 gets 1 and 2. Width counts bytes,
// so a title outside ASCII looks narrower than it is counted.
std::string centred(const std::string& title, std::size_t width) {
    // Also keeps the unsigned subtraction below from wrapping round for a long title.
    if (title.size() >= width)
        return title;
    const std::size_t left = (width - title.size()) / 2;
    return std::string(left, ' ') + title + std::string(width - title.size() - left, ' ');
}

void init(engine::Application& application) {
    // First of all, so that a start-up cut short by an error still ends in order.
    application.addShutdownStep(shutdown);
    Globals& g = G();
    banner(centred("INIT CONFIG"));
    setServerGlobals(g);
    setCacheFolder(g);
    banner(std::string(14, ' ') + "LOAD QUILLORY_CORE FRAMEWORK");
    createServices(g);

    // IS_PC is written either way, so an earlier value does not survive. IS_CHANNEL_SDK is only
    // switched off here: a configuration that turned it off keeps it off on every platform.
    g.IS_PC = false;
    if (isPcPlatform(engine::Device::instance().platformName())) {
        g.IS_PC = true;
        g.IS_CHANNEL_SDK = false;
    }
    g.TimerManager = makeService<core::TimerManager>();
    g.TimerManager->init();
    setUpChannelSdk(g);
    g.ShareManager = makeService<core::ShareManager>();

    openGameState();
    initUserData();
    // Host mode only, and placed after the saved state and the user data have been set up.
    if (g.IS_QUILLORY_PLAT) {
        HostInterface::applyLoginRecord();
        HostInterface::registerLifecycleCallbacks();
    }
    installCoreTrackback();
}

// Also fits a start-up that stopped halfway: a service not yet made is a null pointer, for which
// unique_ptr runs no deleter.
void shutdown() {
    Globals& g = G();
    g.dropServices();
    g.scheduler = nullptr;
}

}  // namespace core
