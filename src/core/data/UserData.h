#pragma once
// The user record `userData` and its saved file "data.dat": loading with the core's switch
// defaults, saving the whole record after every change, and copying server replies into it.
// The host's login password stays in memory only: the saved copy leaves it out.
//
//   core::initUserData();                    // the core start-up, once
//   core::G().userData["PimData"] = record;
//   core::saveUserData();
#include <optional>
#include <string>

#include "engine/data/Json.h"

namespace core {

// Opens the store `gameState` on "data.dat" with the save key.
void openGameState();
// Loads `userData` from the store, or starts it empty; then fills the `sysData` defaults.
void initUserData();
// Fills each missing `sysData` switch with its default, in their order.
void fillSysDataDefaults(engine::Json& userData);
// Writes the whole record; with a type, then sends clientSaveData carrying it. True once written.
bool saveUserData(const std::optional<std::string>& type = std::nullopt);
// Copies every field of the reply but function_id and result into `data`, then saves.
void protocol2data(engine::Json& data, const engine::Json& proto);
// The same into the field of `data` named by the protocol id (as text); refused without an id.
void protocol2dataByPID(engine::Json& data, const engine::Json& proto, const engine::Json& protocolId);

}  // namespace core
