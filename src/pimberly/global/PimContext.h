#pragma once
// The game's globals in one place (PimPlayer, PimMusic, PimTemp, stationMsg, the record of
// loaded modules), held by the core's context as its game context. The game entry fills it;
// leaving the game for the host clears what the game rebuilds on its next entry. Tests make a
// fresh one per case (core::resetGlobals() drops it too).
//
//   pim::P().PimPlayer->OnFirst = true;
//   pim::P().PimMusic->playEffect("music/sound_cat.mp3", false);
//   pim::PimContext::reset();
#include <memory>
#include <set>
#include <string>

#include "core/global/GameContext.h"
#include "engine/device/Random.h"

namespace pim {

class PimPlayer;
class PimMusic;
class StationMsg;
struct PimTemp;

struct PimContext : core::GameContext {
    PimContext();
    ~PimContext() override;

    std::unique_ptr<pim::PimPlayer> PimPlayer;
    std::unique_ptr<pim::PimMusic> PimMusic;  // kept when the game is left for the host
    std::unique_ptr<pim::PimTemp> PimTemp;
    std::unique_ptr<pim::StationMsg> stationMsg;
    // Names that requirePM loaded first; cleanPimFrame unloads them.
    std::set<std::string> loadedModules;

    // The context in core::G().game, made on first use.
    static PimContext& instance();
    static bool exists();
    static void reset();
};

inline PimContext& P() {
    return PimContext::instance();
}

// The game's random source (the device's, seeded by the entry).
[[nodiscard]] engine::Random& pimRandom();

}  // namespace pim
