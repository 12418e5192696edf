#pragma once
// Wires a button's click with the core's click effect, so every button of the game behaves
// the same (the click hook's log line first, then the button's own action).
//
//   PimButtons::addClick(button, [this] { close(); });
#include <functional>

namespace engine {
class Button;
}

namespace pim {

class PimButtons {
public:
    static void addClick(engine::Button* button, std::function<void()> onClick);
};

}  // namespace pim
