/*
 * Joins the engine listener's separate touch callbacks into calls of one handler, each with its
 * phase and the touch point.
 */
#include "pimberly/view/uiroundview/PhaseTouchLayer.h"

namespace pim {

std::unique_ptr<engine::Layer> makePhaseTouchLayer(PhaseTouchHandler handler,
                                                   std::shared_ptr<engine::TouchListener>* listenerOut) {
    auto layer = engine::Layer::create();
    auto listener = std::make_shared<engine::TouchListener>();
    listener->capture = true;
    listener->swallow = false;
    auto forward = [handler](TouchPhase phase) {
        return [handler, phase](const engine::Touch& t) { handler(phase, t.location.x, t.location.y); };
    };
    // Wired apart from the rest because its result goes back to the engine; forward drops the
    // handler's answer.
    listener->onBegan = [handler](const engine::Touch& t) {
        return handler(TouchPhase::began, t.location.x, t.location.y);
    };
    listener->onMoved = forward(TouchPhase::moved);
    listener->onEnded = forward(TouchPhase::ended);
    listener->onCancelled = forward(TouchPhase::cancelled);
    layer->addTouchListener(listener);
    // Moving leaves the local pointer empty, so this must follow addTouchListener.
    if (listenerOut)
        *listenerOut = std::move(listener);
    return layer;
}

}  // namespace pim
