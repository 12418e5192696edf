/*
 * Gives a button its click action by exactly one of two routes, the shared ButtonEffect or a plain
 * listener.
 */
#include "pimberly/view/PimButtons.h"

#include "core/effect/ButtonEffect.h"
#include "core/global/Globals.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"

namespace pim {

void PimButtons::addClick(engine::Button* button, std::function<void()> onClick) {
    // A null button or an empty action is passed over without a log line.
    if (!button || !onClick)
        return;
    if (auto& effect = core::G().ButtonEffect) {
        effect->addClickEffect(button, std::move(onClick));
        return;
    }
    engine::logError("PimButtons: no ButtonEffect; the button clicks without its effect");
    button->addClickEventListener([onClick = std::move(onClick)](engine::Widget*) { onClick(); });
}

}  // namespace pim
