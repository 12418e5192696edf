// The game's modules in the core's registry. Each factory makes its global in the game context
// and returns it, so a module unloaded by the clean-up is made afresh on the next entry.
#include <memory>

#include "core/ModuleRegistry.h"
#include "core/data/UserData.h"
#include "core/global/Globals.h"
#include "engine/base/Log.h"
#include "pimberly/config/ContentTables.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/data/sys/PimTemp.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/global/PimMusic.h"
#include "pimberly/init.h"
#include "pimberly/manager/PimTimeManager.h"
#include "pimberly/scenes/MapScene.h"
#include "pimberly/station/StationMsg.h"

namespace pim {

namespace {

void saveUserRecord() {
    core::saveUserData();
}

PimPlayer* loadPlayer() {
    auto& g = core::G();
    auto saver = [] { saveUserRecord(); };
    auto& slot = P().PimPlayer;
    slot = std::make_unique<PimPlayer>(g.userData, saver);
    // The device may hold another host user's record: it is put aside, never shown or sent here.
    if (g.IS_QUILLORY_PLAT)
        if (auto userid = StationMsg::hostUserId())
            slot->claimFor(*userid);
    slot->loadValues();
    // In host mode the host's switches rule, at every entry into the game.
    if (g.IS_QUILLORY_PLAT) {
        slot->takeHostSwitches();
        slot->saveValues();
    }
    return slot.get();
}

PimMusic* loadMusic() {
    // Kept across a reload of the module.
    auto& slot = P().PimMusic;
    if (!slot)
        slot = std::make_unique<PimMusic>(
            []() -> const PimPlayer* { return PimContext::exists() ? P().PimPlayer.get() : nullptr; });
    return slot.get();
}

StationMsg* loadStation() {
    auto& c = P();
    if (!c.PimPlayer) {
        engine::logError("StationMsg: no player record to fill; the station stays off");
        return nullptr;
    }
    if (c.stationMsg)
        c.stationMsg->dispose();
    c.stationMsg = std::make_unique<StationMsg>(*c.PimPlayer);
    return c.stationMsg->init();
}

}  // namespace

void registerGameModules(core::ModuleRegistry& modules) {
    modules.registerModule("pimberly.init", [] {
        init();
        return std::any(true);
    });
    modules.registerModule("pimberly.data.info.PimPlayer", [] { return std::any(loadPlayer()); });
    modules.registerModule("pimberly.global.PimMusic", [] { return std::any(loadMusic()); });
    modules.registerModule("pimberly.data.sys.PimTemp", [] {
        P().PimTemp = std::make_unique<PimTemp>();
        return std::any(P().PimTemp.get());
    });
    modules.registerModule("pimberly.station.StationMsg", [] { return std::any(loadStation()); });
    PimTimeManager::registerModule(modules);
    if (!modules.isRegistered("pimberly.global.PimGlobal"))
        modules.registerModule("pimberly.global.PimGlobal", [] {
            // The texts come through the loader, so leaving the game unloads them with the rest.
            requirePM("pimberly.config.languarge_cn");
            return std::any(true);
        });
    // The map scene as a scene factory, for the core's template scene.
    modules.registerModule("pimberly.scenes.MapScene", [] {
        return std::any(
            std::function<std::unique_ptr<engine::Scene>()>([] { return std::make_unique<MapScene>(); }));
    });
    for (const auto& name : contentModuleNames())
        if (!modules.isRegistered(name))
            modules.registerModule(name, [name] { return std::any(&contentTable(name)); });
}

}  // namespace pim
