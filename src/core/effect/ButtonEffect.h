#pragma once
// One press effect and one click route for every push button: while pressed the button shows
// its resting scale plus 0.1, back to the resting scale on release, at once; a click runs the
// click hook buttonMusicFun (when set) and then the button's own function. The resting scale is
// taken when the button is wrapped. Wrapping takes the button's touch-event and click slots.
//
//   core::G().ButtonEffect->addClickEffect(button, [this] { openBook(); });
//   core::G().ButtonEffect->buttonMusicFun = [] { engine::log("播放点击音效"); };
#include <functional>

#include "engine/ui/Widget.h"

namespace engine {
class Button;
}

namespace core {

class ButtonEffect {
public:
    static constexpr float kPressGrow = 0.1f;

    ButtonEffect() = default;

    // The click hook, run before every wrapped button's click function; nothing at start.
    std::function<void()> buttonMusicFun;
    // Kept for the table's shape; nothing reads it.
    float _defaultScale = 1;

    // isCCS marks a button made in the interface editor: its resting scale is 1.
    void addClickEffect(engine::Button* target, std::function<void()> okfun, bool isCCS = false);
    // The press and release effect alone, around the button's scale now.
    void addPRSEffect(engine::Button* target);
    void addPRSEffect(engine::Button* target, float defaultScale);

    static void playPressEffect(engine::Widget* target, float defaultScale);
    static void playReleaseEffect(engine::Widget* target, float defaultScale);
};

}  // namespace core
