#pragma once
// The game's entry module "pimberly.init": brings the game up in a fixed order (player record,
// audio front, texts, run-time flags, reply station, click hook, server id, server copy, random
// seed, first scene), with the game's module loader and the clean-up for leaving to the host.
//
//   pim::registerGameModules(core::G().modules);
//   core::G().modules.require("pimberly.init");   // runs init()
//   pim::cleanPimFrame();                         // back to the host
#include <any>
#include <string>

namespace core {
class ModuleRegistry;
}

namespace pim {

// Loading the entry module.
void init();
// Loads a module through the core's registry, recording it when it is loaded for the first time.
std::any* requirePM(const std::string& modname);
// Unloads the module, forgets it, and loads it again through requirePM.
std::any* reloadPM(const std::string& modname);
// Leaves the game for the host: server copy, globals, recorded modules, unused frames.
void cleanPimFrame();
// The click hook's line; buttons make no click sound.
void buttonMusicFun();
// The banner lines: 59 "=", the title indented by 14 spaces, 59 "=".
void printBanner(const std::string& title);

// Registers the game's modules ("pimberly.init", the player record, the audio front, ...).
void registerGameModules(core::ModuleRegistry& modules);

}  // namespace pim
