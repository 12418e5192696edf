/*
 * Finds or makes the game's context in the core's single game slot, which owns it.
 */
#include "pimberly/global/PimContext.h"

#include "core/global/Globals.h"
#include "engine/device/Device.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/data/sys/PimTemp.h"
#include "pimberly/global/PimMusic.h"
#include "pimberly/station/StationMsg.h"

namespace pim {

PimContext::PimContext() = default;
PimContext::~PimContext() = default;

// A slot that is empty or holds another kind of context gets a new PimContext, and the earlier
// occupant is destroyed.
PimContext& PimContext::instance() {
    auto& slot = core::G().game;
    auto* context = dynamic_cast<PimContext*>(slot.get());
    if (!context) {
        auto made = std::make_unique<PimContext>();
        context = made.get();
        slot = std::move(made);
    }
    return *context;
}

// Looks without making one, so a check during teardown does not bring the context back.
bool PimContext::exists() {
    return dynamic_cast<PimContext*>(core::G().game.get()) != nullptr;
}

void PimContext::reset() {
    core::G().game.reset();
}

engine::Random& pimRandom() {
    return engine::Device::instance().random();
}

}  // namespace pim
