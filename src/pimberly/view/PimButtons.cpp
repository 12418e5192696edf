#include "pimberly/view/PimButtons.h"

#include "engine/ui/Button.h"

namespace pim {

void PimButtons::addClick(engine::Button* button, std::function<void()> onClick) {
    if (!button || !onClick)
        return;
    button->addClickEventListener([onClick = std::move(onClick)](engine::Widget*) { onClick(); });
}

}  // namespace pim
