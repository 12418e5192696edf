#pragma once
// Base of the UI widgets: a node that takes touches on its content rectangle (through its world
// transform, while it and every ancestor are visible and no clipping ancestor hides the point)
// and reports them as widget touch events. A touch that ends inside gives ENDED and a click; one
// that ends outside, or is taken over by a scroll view, gives CANCELED. Swallowing is on by default.
// Every phase of a touch a widget took is also handed to its widget ancestors
// (interceptTouchEvent), so a scroll view sees the touches of the buttons on it.
//
//   button->addTouchEventListener([](Widget* w, Widget::TouchEventType t) { ... });
//   button->addClickEventListener([](Widget*) { openBook(); });
//   button->setSwallowTouches(false);
#include <functional>
#include <memory>

#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"

namespace engine {

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Widget*, TouchEventType)>;
    using ClickCallback = std::function<void(Widget*)>;

    Widget();
    ~Widget() override;

    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    [[nodiscard]] bool isSwallowTouches() const { return swallow_; }
    // A disabled widget takes no touches and shows its disabled look.
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setBright(bool bright);
    [[nodiscard]] bool isBright() const { return bright_; }
    void setHighlighted(bool highlighted);
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }

    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    // Touch enabled, enabled, visible in the tree, inside the content and every clip above.
    [[nodiscard]] bool acceptsTouchAt(Vec2 world) const;
    // True when a clipping ancestor (clipping node or clipping widget) hides the world point.
    [[nodiscard]] static bool isClippedAway(const Node* node, Vec2 world);
    // The rectangle (world space) to which this widget clips its children, if it clips.
    [[nodiscard]] virtual bool childClipRect(Rect& worldRect) const { return false; }

    // Ends the touch in progress as CANCELED; later phases of that touch are ignored.
    void cancelTouch();
    [[nodiscard]] bool isTouching() const { return touching_; }
    [[nodiscard]] Vec2 getTouchBeganPosition() const { return touchBegan_; }
    [[nodiscard]] Vec2 getTouchMovePosition() const { return touchMoved_; }
    [[nodiscard]] Vec2 getTouchEndPosition() const { return touchEnded_; }

    void onEnter() override;

protected:
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    // Look changes of the subclasses.
    virtual void onPressStateChanged() {}
    // A phase of a touch taken by `sender`, a widget somewhere below this one.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) {}

    void fireTouchEvent(TouchEventType type);
    void fireClick();
    void refreshListener();

private:
    void makeListener();
    void propagate(TouchEventType type, const Touch& touch);

    std::shared_ptr<TouchListener> listener_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool touching_ = false;
    bool forwarding_ = false;  // outlives a cancel: the ancestors still follow the finger
    Vec2 touchBegan_, touchMoved_, touchEnded_;
};

}  // namespace engine
