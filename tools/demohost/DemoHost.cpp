/*
 * Drives the word-card game from outside through the client core. The constructor fills the host's
 * globals, then startCore starts the core and hooks up modules and messages; showGameCenter and
 * requestGame use the core's managers, so they come after it. A press of the game button runs
 * requestGame, the downloader answers with a message, onDownload takes it and enterGame hands over
 * to the core. The flag downloading_ ties that answer to the request that caused it. The remaining
 * code looks at what the game left in memory and at what the server stored, and only logs or
 * reports it.
 */
#include "tools/demohost/DemoHost.h"

#include <any>

#include "core/global/CoreGlobal.h"
#include "core/global/GlobalClient.h"
#include "core/global/Globals.h"
#include "core/init.h"
#include "core/manager/MessageManager.h"
#include "core/manager/SGDownManager.h"
#include "core/manager/TimerManager.h"
#include "core/net/QYHttp.h"
#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/HostApplication.h"
#include "engine/scene/Director.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/init.h"
#include "pimberly/station/StationMsg.h"
#include "tools/demohost/GameCenterScene.h"
#include "tools/demohost/GameShop.h"
#include "tools/demohost/LocalServer.h"

namespace demohost {
namespace {

using engine::Json;

const char* yesNo(bool b) {
    return b ? "yes" : "no";
}

// Counts the cards whose "onGet" is true in the nested arrays under "Levs_key"; a part with
// another shape adds nothing. For example, [[{"onGet": true}, {"onGet": false}], [{"onGet":
// true}], 5] gives 2: one from each of the two houses, and the 5 is passed over.
int learntCards(const Json& record) {
    const Json levs = record.is_object() ? record.value("Levs_key", Json()) : Json();
    int n = 0;
    if (!levs.is_array())
        return 0;
    for (const auto& house : levs)
        if (house.is_array())
            for (const auto& card : house)
                if (card.is_object() && card.value("onGet", Json()) == Json(true))
                    ++n;
    return n;
}

}  // namespace

DemoHost::DemoHost(HostSettings settings)
    : settings_(std::move(settings)), shop_(std::make_unique<GameShop>()) {
    // These values are written here because startCore can only run on a finished object, so
    // core::init already finds the host present and the login record filled in.
    auto& host = engine::HostApplication::instance();
    host.setPresent(true);
    auto& globals = host.globals();
    globals.hotUpdateVersion = 8;
    globals.hasTongjiSdk = false;
    globals.deviceCachePath = engine::FileUtils::instance().writablePath() + "cache/";
    globals.loginRecord = Json{
        {"userid", settings_.userid}, {"loginname", settings_.loginname}, {"password", settings_.password}};
    host.setEnterPlatToDo([] { engine::log("demohost: enterPlatToDo: the player is back from the game"); });
    core::G().IS_QUILLORY_PLAT = true;
    engine::log("demohost: host mode for " + settings_.loginname + " (user " +
                std::to_string(settings_.userid) + ")");
}

DemoHost::~DemoHost() {
    // The handlers added in startCore capture this, so they must be gone before the object is. The
    // second test covers a message manager that no longer exists by now.
    if (listening_ && core::G().message)
        core::G().message->removeMessageByTarget(this);
    // Members are destroyed after this body, so the connections are dropped ahead of the shop's
    // own stop and join.
    engine::HttpClient::reset();
}

void DemoHost::startCore(engine::Application& application) {
    core::init(application);
    // The address is set after core::init, and the time request below goes out after the address,
    // so that it reaches the server named in the settings.
    auto& g = core::G();
    g.HTTP_SERVER_PATH = "127.0.0.1";
    g.HTTP_SERVER_PORT = settings_.serverPort;
    engine::log("demohost: game server http://127.0.0.1:" + std::to_string(settings_.serverPort));
    // The start-up asked for the server's time on the configured address; ask ours instead.
    if (g.https)
        g.https->cleanMsg();
    if (g.TimerManager)
        g.TimerManager->toRefectServerTime();

    pim::registerGameModules(g.modules);
    // The module's value is a factory, so each call builds a fresh scene tied to this host. The
    // lambda is wrapped in GameCenterFactory before it goes into std::any, because any_cast finds
    // a value only under its exact type. enterGame names this module to the core as the scene to
    // come back to.
    g.modules.registerModule(kGameCenterModule, [this] {
        return std::any(core::GlobalClient::GameCenterFactory(
            [this]() -> std::unique_ptr<engine::Scene> { return std::make_unique<GameCenterScene>(*this); }));
    });
    if (g.message) {
        // Passing this as the target lets the destructor remove all three handlers with one call.
        g.message->addMessage(this, core::CoreMesgType::httpData, "demohost_onHttpData",
                              [this](const Json& m) { onHttpData(m); });
        // Success and failure both end in onDownload. The message's content is not looked at, so
        // downloading_ alone decides whether the answer matters to this host.
        g.message->addMessage(this, core::CoreMesgType::checkFileOk, "demohost_checkFileOk",
                              [this](const Json&) { onDownload(true); });
        g.message->addMessage(this, core::CoreMesgType::checkFileError, "demohost_checkFileError",
                              [this](const Json&) { onDownload(false); });
        listening_ = true;
    }
    if (shop_->running())
        shop_->offer(kGameName, kStartFile);
}

// Gives the first catalogue game that has this game's name and an array of folders. The array is
// required because showGameCenter loops over "folders"; the built-in entry has the same shape, so
// callers treat both alike.
Json DemoHost::catalogueEntry() const {
    const Json builtIn = {{"gameName", kGameName},
                          {"title", "英语单词卡片"},
                          {"startFile", kStartFile},
                          {"folders", Json::array({kGameFolder})},
                          {"icon", "res/image/card/card1_1.png"}};
    const auto text = engine::FileUtils::instance().getStringFromFile(kCatalogue);
    const auto all = text ? engine::decodeJson(*text) : std::nullopt;
    if (all && all->is_object() && (*all)["games"].is_array())
        for (const auto& game : (*all)["games"])
            if (game.is_object() && game.value("gameName", Json()) == Json(kGameName) &&
                game.value("folders", Json()).is_array())
                return game;
    engine::logInfo("demohost: no usable catalogue on the host's folders; the built-in entry is used");
    return builtIn;
}

// Needs startCore first, since GlobalClient is dereferenced here. The search paths are added
// before the scene is built and shown.
void DemoHost::showGameCenter() {
    auto& gc = *core::G().GlobalClient;
    gc.addPlatSearchPath(kHostFolder);
    const Json game = catalogueEntry();
    for (const auto& folder : game["folders"])
        if (folder.is_string())
            gc.addSmallGamePath(kGameName, folder.get<std::string>());
    auto& director = engine::Director::instance();
    auto scene = std::make_unique<GameCenterScene>(*this);
    if (director.getRunningScene())
        director.replaceScene(std::move(scene));
    else
        director.runWithScene(std::move(scene));
}

// A second request during a fetch is dropped, so one fetch leads to one entry at most.
void DemoHost::requestGame() {
    if (downloading_)
        return;
    auto& g = core::G();
    if (!g.sgdownManager || !shop_->running()) {
        engine::logError("demohost: no game shop; the game cannot be fetched");
        return;
    }
    // This must be set before pushConfig. When the answer comes from inside that call, onDownload
    // would otherwise see false and ignore it, and setting the flag afterwards would leave it true
    // and block every later request.
    downloading_ = true;
    engine::log("demohost: fetching the game " + std::string(kGameName));
    // A game checked before answers at once, from inside this call.
    g.sgdownManager->pushConfig(
        {{"gameName", kGameName}, {"filePath", "shell.json"}, {"serverPath", shop_->url()}});
}

// Download messages that arrive with no request pending are ignored, so a check started elsewhere
// in the core does not start the game.
void DemoHost::onDownload(bool ok) {
    if (!downloading_)
        return;
    // Cleared before either outcome is handled, so the button works again after a failed fetch, a
    // refused start or a return from the game.
    downloading_ = false;
    if (!ok) {
        engine::logError("demohost: the game could not be fetched");
        return;
    }
    enterGame();
}

bool DemoHost::enterGame() {
    auto& gc = *core::G().GlobalClient;
    // The core forgets the scene on every return, so it is named again for each entry.
    gc.setGameCenterScene(kGameCenterModule);
    if (!gc.enterToSmallGameScene(kGameName, kStartFile)) {
        engine::logError("demohost: the game did not start");
        return false;
    }
    // Only entries the core accepted are counted; a refusal has already returned above.
    ++entries_;
    engine::log("demohost: the game started (entry " + std::to_string(entries_) + "): " + gameStateLine());
    return true;
}

// True when no trace of the game is left. Without a context only the entry module can still count;
// with one, the player record, the station, the module list and the entry module must all be gone.
// One name left in loadedModules is enough for false.
bool DemoHost::gameCleared() {
    const bool entryLoaded = core::G().modules.isLoaded(kStartFile);
    if (!pim::PimContext::exists())
        return !entryLoaded;
    const auto& p = pim::P();
    return !p.PimPlayer && !p.stationMsg && p.loadedModules.empty() && !entryLoaded;
}

std::string DemoHost::gameStateLine() {
    // P() is read only when the context exists, as in gameCleared; without one the line shows "no"
    // for record and station, and 0 modules.
    const bool exists = pim::PimContext::exists();
    const bool player = exists && pim::P().PimPlayer;
    const bool station = exists && pim::P().stationMsg;
    const std::size_t modules = exists ? pim::P().loadedModules.size() : 0;
    return std::string("game record ") + yesNo(player) + ", reply station " + yesNo(station) +
           ", recorded modules " + std::to_string(modules) + ", entry module " +
           yesNo(core::G().modules.isLoaded(kStartFile));
}

// Looks at server replies after the fact, for the log. The function id sits inside "data"; a reply
// without one compares as null and matches neither branch.
void DemoHost::onHttpData(const Json& msg) {
    const Json reply = msg.is_object() ? msg.value("data", Json()) : Json();
    if (!reply.is_object())
        return;
    const Json fid = reply.value("function_id", Json());
    if (fid == Json(pim::StationMsg::kSaveSmallGameData)) {
        engine::log("demohost: the server took the game data (30000)");
        reportStoredCopy();
    } else if (fid == Json(30004)) {
        engine::log("demohost: the server took the time played (30004)");
    }
}

void DemoHost::reportStoredCopy() {
    // Only a server in this process can be asked directly for what it holds, so with an outside
    // server there is nothing to report.
    if (!settings_.localServer)
        return;
    const std::string text = settings_.localServer->stored(std::to_string(settings_.userid),
                                                           std::to_string(core::G().GAME_SERVER_ID));
    const auto record = engine::decodeJson(text);
    // Text that does not decode to a JSON object is treated as no record, which also keeps
    // learntCards and value() below on an object.
    if (!record || !record->is_object()) {
        engine::logError("demohost: the server holds no game record for user " +
                         std::to_string(settings_.userid));
        return;
    }
    engine::log("demohost: the server holds user " + std::to_string(settings_.userid) + "'s game record: " +
                std::to_string(learntCards(*record)) + " learnt card(s), first visit done " +
                yesNo(record->value("OnFirst_key", Json()) == Json(true)));
}

}  // namespace demohost
