/*
 * Puts a touch-claiming layer under the dialog's later children.
 */
#include "pimberly/view/PimTipBase.h"

#include "engine/input/TouchListener.h"
#include "engine/scene/LayerColor.h"

namespace pim {

PimTipBase::PimTipBase(bool showColor) {
    // Alpha 180 of 255 is about 71% black; at 0 the layer is invisible but still swallows touches.
    auto dim = engine::LayerColor::create({0, 0, 0, static_cast<std::uint8_t>(showColor ? 180 : 0)});
    auto listener = std::make_shared<engine::TouchListener>();
    listener->swallow = true;
    listener->onBegan = [](const engine::Touch&) { return true; };
    dim->addTouchListener(std::move(listener));
    addChild(std::move(dim));
}

void PimTipBase::closeSelf() {
    removeFromParent(true);
}

}  // namespace pim
