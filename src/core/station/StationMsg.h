#pragma once
// The core reply station: the core's standing listener on the bus, made at start-up before the
// network clients so that its listeners come first for every reply. A reply whose result is
// not 0 is announced (`httpOperatingFailed`) and shown as a float tip with its result text; a
// good server-time reply goes on to the server clock under the number 30088; it also opens the
// float tip and the waiting overlay when other components ask for them.
//
//   core::G().coreStation = core::makeService<core::StationMsg>();
//   core::G().coreStation->init();
#include <string>

#include "engine/data/Json.h"

namespace core {

class StationMsg {
public:
    StationMsg() = default;
    ~StationMsg();
    StationMsg(const StationMsg&) = delete;
    StationMsg& operator=(const StationMsg&) = delete;

    // Registers the listeners (`_initMsg`).
    StationMsg* init();
    // Removes every listener of the station from the bus.
    void dispose();

    // The float tip's text for a failed reply (a result other than 0, or none).
    [[nodiscard]] static std::string resultText(const engine::Json& reply);

private:
    void _initMsg();
    void _onHttpData(const engine::Json& msg);
    void _onShowFloatMsg(const engine::Json& msg);
    void _showWaiting(const engine::Json& msg);
    void _checkFileOk(const engine::Json& msg);
    void _checkFileError(const engine::Json& msg);
};

}  // namespace core
