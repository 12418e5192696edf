#pragma once
// The carousels' touch layer: a full layer over the carousel that is offered every touch before
// the carousel's own nodes (capture on; a dialog in front still holds the screen) and hides none
// from the nodes beneath (swallow off), handing each phase and point to one handler; "began"
// answers whether the touch is taken.
#include <functional>
#include <memory>

#include "engine/input/TouchListener.h"
#include "engine/scene/Scene.h"

namespace pim {

enum class TouchPhase { began, moved, ended, cancelled };

using PhaseTouchHandler = std::function<bool(TouchPhase, float x, float y)>;

// The layer, and its listener for a caller that switches it on and off.
std::unique_ptr<engine::Layer> makePhaseTouchLayer(
    PhaseTouchHandler handler, std::shared_ptr<engine::TouchListener>* listenerOut = nullptr);

}  // namespace pim
