#include "core/global/Globals.h"

#include "config.h"

namespace core {
namespace {

std::unique_ptr<Globals>& slot() {
    static std::unique_ptr<Globals> globals;
    return globals;
}

}  // namespace

Globals::Globals() {
    config::apply(*this);
}

Globals::~Globals() {
    dropServices();
}

// Services go in the reverse order of their making, so none outlives what it uses.
void Globals::dropServices() {
    game.reset();
    gameState.reset();
    ShareManager.reset();
    TimerManager.reset();
    https.reset();
    sockets.reset();
    coreStation.reset();
    musicManager.reset();
    sgdownManager.reset();
    message.reset();
    gameAgent.reset();
    GFuncs.reset();
    ButtonEffect.reset();
    GlobalClient.reset();
    error_code.reset();
    coreprotocol.reset();
}

Globals& G() {
    auto& g = slot();
    if (!g)
        g = std::make_unique<Globals>();
    return *g;
}

void resetGlobals() {
    // The services go while their context is still the current one, so a destructor that
    // reaches G() (to leave the bus, say) finds the context it belongs to.
    auto& g = slot();
    if (g)
        g->dropServices();
    g = std::make_unique<Globals>();
}

}  // namespace core
