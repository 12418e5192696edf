/*
 * Starts the game inside its host and takes it down again. init loads modules through requirePM,
 * which records first loads in the game context; cleanPimFrame later unloads those recorded names
 * and then the entry module, so that requiring it again makes a new start. On the host platform
 * both ends also push a message to the server when the user id is known.
 */
#include "pimberly/init.h"

#include <cstdio>
#include <ctime>

#include "core/ModuleRegistry.h"
#include "core/effect/ButtonEffect.h"
#include "core/global/GlobalClient.h"
#include "core/global/Globals.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/data/sys/PimTemp.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/global/PimMusic.h"
#include "pimberly/scenes/MainScenes.h"
#include "pimberly/scenes/MapScene.h"
#include "pimberly/scenes/PimMovie.h"
#include "pimberly/station/StationMsg.h"

namespace pim {

namespace {

constexpr int kGameServerId = 2;
constexpr float kMusicVolume = 0.2f;

// Processor time in seconds from std::clock, not the time of day; 1.25 s reads "1.250".
std::string processorTime() {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
    return buf;
}

}  // namespace

void printBanner(const std::string& title) {
    const std::string rule(59, '=');
    engine::log(rule);
    engine::log(std::string(14, ' ') + title);
    engine::log(rule);
}

void buttonMusicFun() {
    engine::log("播放点击音效");
}

// The isLoaded test has to run before require, since afterwards the module would count as loaded
// and never be recorded.
std::any* requirePM(const std::string& modname) {
    engine::log("引用 ［PIM->mode］ : " + modname + ", time:[" + processorTime() + "]");
    auto& modules = core::G().modules;
    // Only a first load counts: a module the plain loader brought in is never recorded.
    if (!modules.isLoaded(modname))
        P().loadedModules.insert(modname);
    return modules.require(modname);
}

// Since the module is unloaded first, requirePM sees a first load and records it, even if the
// plain loader had brought it in.
std::any* reloadPM(const std::string& modname) {
    core::G().modules.unload(modname);
    P().loadedModules.erase(modname);
    return requirePM(modname);
}

void init() {
    printBanner("LOAD QUILLORY_PIM FRAMEWORK");
    // Names left from an earlier run must not be unloaded on behalf of this one.
    P().loadedModules.clear();

    requirePM("pimberly.data.info.PimPlayer");
    requirePM("pimberly.global.PimMusic");
    requirePM("pimberly.global.PimGlobal");
    requirePM("pimberly.data.sys.PimTemp");
    requirePM("pimberly.manager.PimTimeManager");
    requirePM("pimberly.station.StationMsg");

    if (auto& effect = core::G().ButtonEffect)
        effect->buttonMusicFun = buttonMusicFun;

    core::G().GAME_SERVER_ID = kGameServerId;

    auto& g = core::G();
    if (g.IS_QUILLORY_PLAT) {
        if (auto userid = StationMsg::hostUserId())
            StationMsg::pushToServer(StationMsg::getGameDataFields(*userid));
    } else {
        engine::Audio::instance().setMusicVolume(kMusicVolume);
    }

    // Seeded before the first scene is made, so that numbers drawn while a scene is built already
    // come from the seeded source.
    engine::Device::instance().seedRandom();
    const std::string& platform = engine::Device::instance().platformName();
    if (platform == "android" || platform == "ios")
        engine::Director::instance().replaceScene(std::make_unique<PimMovie>());
    else
        engine::Director::instance().replaceScene(std::make_unique<MainScenes>());
}

// The upload needs the player record, so it comes before the reset further down; the exists test
// keeps it from making a context.
void cleanPimFrame() {
    auto& g = core::G();
    if (g.IS_QUILLORY_PLAT && PimContext::exists() && P().PimPlayer) {
        // Only a record of this user goes up under this user's account.
        if (auto userid = StationMsg::hostUserId(); userid && P().PimPlayer->isFor(*userid))
            StationMsg::pushToServer(StationMsg::saveGameDataFields(*userid, P().PimPlayer->record()));
    }

    if (g.GlobalClient)
        g.GlobalClient->ispiminit = false;

    PimContext& c = P();
    // PimMusic and PimTemp stay; the next entry makes a new PimTemp.
    c.PimPlayer.reset();
    if (c.stationMsg)
        c.stationMsg->dispose();
    c.stationMsg.reset();

    for (const auto& name : c.loadedModules)
        g.modules.unload(name);

    auto& frames = engine::SpriteFrameCache::instance();
    engine::log("SpriteFrameCache frames: " + std::to_string(frames.size()));
    frames.removeUnusedSpriteFrames();

    printBanner("CLEAN QUILLORY_PIM FRAMEWORK");
    g.modules.unload("pimberly.init");
    g.modules.unload("pimberly.scenes.PimMainScene");
    c.loadedModules.clear();
}

}  // namespace pim
