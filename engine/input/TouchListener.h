#pragma once
// A single-touch listener bound to a node. "began" claims the touch by returning true; a
// claimant then gets moved/ended/cancelled wherever the finger goes. Swallowing stops the touch
// from reaching listeners beneath. A capturing listener is offered the touch before the nodes
// of its own subtree, those drawn in front of it included; it changes nothing outside that subtree.
#include <functional>

#include "engine/render/Types.h"

namespace engine {

struct Touch {
    int id = 0;
    Vec2 location;       // design units, world space
    Vec2 startLocation;  // where the touch began
    Vec2 previousLocation;
};

struct TouchListener {
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallow = false;
    bool capture = false;
    bool enabled = true;
    // A dialog's dimming: when it comes while a touch is held, every claimant drawn beneath it
    // loses that touch (a cancel, as when the system takes it away). Its onBegan is asked again
    // at each later event of such a touch, so it must have no side effects.
    bool holdsScreen = false;
};

}  // namespace engine
