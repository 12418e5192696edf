/*
 * Turns the phases of a touch into widget events, a click and the highlight, and passes them on to
 * the widget ancestors. Two flags carry a touch from its start to its end: touching_ for this
 * widget's own events, forwarding_ for what the ancestors get. cancelTouch() clears only the
 * first, so an ancestor that takes a touch over still receives its moves and its end. The state
 * setters call onPressStateChanged() only on a real change, which is where subclasses update their
 * look.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/base/Guard.h"
#include "engine/scene/ClippingNode.h"

namespace engine {

Widget::Widget() {
    setAnchorPoint({0.5f, 0.5f});
    // A widget's fades and tints reach its title and the images hung on it.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}
Widget::~Widget() = default;

void Widget::makeListener() {
    if (listener_)
        return;
    listener_ = std::make_shared<TouchListener>();
    // The handlers are virtual, so an override in a subclass is reached through this same
    // listener.
    listener_->onBegan = [this](const Touch& t) { return onTouchBegan(t); };
    listener_->onMoved = [this](const Touch& t) { onTouchMoved(t); };
    listener_->onEnded = [this](const Touch& t) { onTouchEnded(t); };
    listener_->onCancelled = [this](const Touch& t) { onTouchCancelled(t); };
}

void Widget::refreshListener() {
    if (!touchEnabled_) {
        // The listener is only taken off the node here; the object is kept and registered again
        // when touches are re-enabled.
        if (listener_)
            removeTouchListener(listener_.get());
        return;
    }
    makeListener();
    listener_->swallow = swallow_;
    const auto& all = touchListeners();
    // A clean-up drops every listener of the node; put ours back when it is missing.
    if (std::find(all.begin(), all.end(), listener_) == all.end())
        addTouchListener(listener_);
}

void Widget::onEnter() {
    Node::onEnter();
    refreshListener();
}

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    refreshListener();
}

void Widget::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    // Before the first enabling there is no listener; refreshListener() copies swallow_ into it
    // then.
    if (listener_)
        listener_->swallow = swallow;
}

void Widget::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    onPressStateChanged();
}

void Widget::setBright(bool bright) {
    if (bright_ == bright)
        return;
    bright_ = bright;
    onPressStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted)
        return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

bool Widget::isClippedAway(const Node* node, Vec2 world) {
    // The walk starts at the parent, so a clipping widget's own rectangle never hides the widget
    // itself, only what lies below it.
    for (const Node* p = node ? node->getParent() : nullptr; p; p = p->getParent()) {
        if (const auto* clip = dynamic_cast<const ClippingNode*>(p); clip && !clip->clipContains(world))
            return true;
        Rect r;
        if (const auto* w = dynamic_cast<const Widget*>(p);
            w && w->childClipRect(r) && !r.containsPoint(world))
            return true;
    }
    return false;
}

bool Widget::acceptsTouchAt(Vec2 world) const {
    return touchEnabled_ && enabled_ && isVisibleInTree() && hitTest(world) && !isClippedAway(this, world);
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!acceptsTouchAt(touch.location))
        return false;
    touching_ = true;
    forwarding_ = true;
    touchBegan_ = touchMoved_ = touch.location;
    setHighlighted(true);
    fireTouchEvent(TouchEventType::BEGAN);
    propagate(TouchEventType::BEGAN, touch);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    if (touching_) {
        touchMoved_ = touch.location;
        // Sliding off drops the highlight and sliding back restores it. onTouchEnded() relies on
        // this to tell a click from a cancel.
        setHighlighted(hitTest(touch.location) && !isClippedAway(this, touch.location));
        fireTouchEvent(TouchEventType::MOVED);
    }
    if (forwarding_)
        propagate(TouchEventType::MOVED, touch);
}

void Widget::onTouchEnded(const Touch& touch) {
    if (touching_) {
        // Cleared before any callback runs, so a callback that calls cancelTouch() does not add a
        // CANCELED after the ENDED.
        touching_ = false;
        touchEnded_ = touch.location;
        // The release point is not tested again: the highlight as it stands decides. Anything that
        // switched it off during the touch also turns the release into CANCELED without a click.
        if (highlighted_) {
            setHighlighted(false);
            fireTouchEvent(TouchEventType::ENDED);
            fireClick();
        } else {
            fireTouchEvent(TouchEventType::CANCELED);
        }
    }
    if (forwarding_) {
        forwarding_ = false;
        propagate(TouchEventType::ENDED, touch);
    }
}

void Widget::onTouchCancelled(const Touch& touch) {
    touchEnded_ = touch.location;
    // Does nothing when the touch was already cancelled, so CANCELED is fired once; the ancestors
    // are still told below.
    cancelTouch();
    if (forwarding_) {
        forwarding_ = false;
        propagate(TouchEventType::CANCELED, touch);
    }
}

void Widget::propagate(TouchEventType type, const Touch& touch) {
    for (Node* p = getParent(); p; p = p->getParent())
        if (auto* w = dynamic_cast<Widget*>(p))
            w->interceptTouchEvent(type, this, touch);
}

void Widget::cancelTouch() {
    if (!touching_)
        return;
    touching_ = false;
    setHighlighted(false);
    fireTouchEvent(TouchEventType::CANCELED);
}

void Widget::fireTouchEvent(TouchEventType type) {
    if (!touchCallback_)
        return;
    auto callback = touchCallback_;  // the callback may replace itself
    guarded([&] { callback(this, type); });
}

void Widget::fireClick() {
    if (!clickCallback_)
        return;
    // Copied for the same reason as in fireTouchEvent().
    auto callback = clickCallback_;
    guarded([&] { callback(this); });
}

}  // namespace engine
