/*
 * Enlarges a button while it is pressed and sends its clicks through a shared hook. addClickEffect
 * installs the click listener and then relies on addPRSEffect, whose touch listener calls the
 * press and release helpers as the touch changes. That listener captures the resting scale by
 * value, so a scale set on the button later is replaced at the next touch.
 */
#include "core/effect/ButtonEffect.h"

#include "core/global/Globals.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"

namespace core {

void ButtonEffect::playPressEffect(engine::Widget* target, float defaultScale) {
    // The scale is set from the resting value, not added to the current one, so repeated MOVED
    // events do not build up: a button resting at 1.0 stays at 1.1.
    if (target)
        target->setScale(defaultScale + kPressGrow);
}

void ButtonEffect::playReleaseEffect(engine::Widget* target, float defaultScale) {
    if (target)
        target->setScale(defaultScale);
}

void ButtonEffect::addPRSEffect(engine::Button* target) {
    if (target)
        addPRSEffect(target, target->getScale());
}

void ButtonEffect::addPRSEffect(engine::Button* target, float defaultScale) {
    if (!target) {
        engine::logError("ButtonEffect:addPRSEffect target 为nil");
        return;
    }
    using Type = engine::Widget::TouchEventType;
    target->addTouchEventListener([defaultScale](engine::Widget* w, Type type) {
        switch (type) {
            case Type::BEGAN:
                playPressEffect(w, defaultScale);
                break;
            case Type::MOVED:
                // Sliding off the button releases it; sliding back presses it again.
                if (w->isHighlighted())
                    playPressEffect(w, defaultScale);
                else
                    playReleaseEffect(w, defaultScale);
                break;
            case Type::ENDED:
            // A cancelled touch must restore the scale as well, or the button would stay enlarged.
            case Type::CANCELED:
                playReleaseEffect(w, defaultScale);
                break;
        }
    });
}

void ButtonEffect::addClickEffect(engine::Button* target, std::function<void()> okfun, bool isCCS) {
    if (!target) {
        engine::logError("ButtonEffect:addClickEffect target 为nil");
        return;
    }
    // An unflagged button resting at 0.8 grows to 0.9; a flagged one grows to 1.1 whatever its
    // scale is now.
    const float defaultScale = isCCS ? 1.f : target->getScale();
    target->addClickEventListener([okfun = std::move(okfun)](engine::Widget*) {
        // The hook is looked up at each click: the game sets it after buttons exist.
        if (auto* effect = G().ButtonEffect.get(); effect && effect->buttonMusicFun)
            effect->buttonMusicFun();
        // The button's own function may be empty; the hook has still run by then.
        if (okfun)
            okfun();
    });
    addPRSEffect(target, defaultScale);
}

}  // namespace core
