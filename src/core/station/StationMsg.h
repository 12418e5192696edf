#pragma once
// The core reply station: the core's standing listener on the bus, made at start-up before the
// network clients so that its listeners come first for every reply. For now it relays a
// successful server-time reply to the server clock under the number 30088; result texts, float
// tips and waiting overlays join it with the views they open.
#include "engine/data/Json.h"

namespace core {

class StationMsg {
public:
    // Registers the listeners (`_initMsg`).
    void init();
    // Removes every listener of the station from the bus.
    void dispose();

private:
    void _initMsg();
    void _onHttpData(const engine::Json& msg);
};

}  // namespace core
