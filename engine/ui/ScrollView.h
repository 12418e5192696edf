#pragma once
// A clipped view on an inner container that the finger drags, horizontally, vertically or both.
// The inner container's position is the content offset: (0, 0) puts the container's bottom-left
// corner on the view's; it ranges down to view size − container size. With bounce off a drag
// stops at the ends; with bounce on it goes past them and springs back. A released drag glides on.
//
// The view follows a touch that it takes itself (on its empty parts, swallowed unless swallowing
// is turned off) or that a widget on it takes and hands up. Once such a touch has moved more than
// kChildCancelDistance, the children's touches are cancelled, so a drag that starts on a button
// scrolls and never clicks it. A button drawn above the view but not on it keeps its touches.
// The glide and the spring-back run in update(), so the view keeps its own scheduleUpdate().
//
//   auto view = ScrollView::create();
//   view->setContentSize({w, 768});
//   view->setDirection(ScrollView::Direction::HORIZONTAL);
//   view->setInnerContainerSize({5530, 768});
//   view->addChild(MapNode::create());  // goes into the inner container
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class ScrollView : public Widget {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        BOUNCE_TOP,
        BOUNCE_BOTTOM,
        BOUNCE_LEFT,
        BOUNCE_RIGHT,
        CONTAINER_MOVED,
        AUTOSCROLL_ENDED,
    };
    using EventCallback = std::function<void(ScrollView*, EventType)>;
    static constexpr float kChildCancelDistance = 10;

    static std::unique_ptr<ScrollView> create() { return std::make_unique<ScrollView>(); }
    ScrollView();
    ~ScrollView() override;

    // Children go into the inner container (through a ScrollView pointer; Node::addChild adds beside it).
    template <class T>
    T* addChild(std::unique_ptr<T> child, int localZ = 0, int tag = kInvalidTag) {
        return getInnerContainer()->addChild(std::move(child), localZ, tag);
    }
    template <class T>
    T* addChild(std::unique_ptr<T> child, int localZ, const std::string& name) {
        return getInnerContainer()->addChild(std::move(child), localZ, name);
    }
    [[nodiscard]] Node* getInnerContainer();

    // The view size.
    void setContentSize(Size s) override;
    // At least the view size; a vertical view keeps the content's top where it was.
    void setInnerContainerSize(Size s);
    [[nodiscard]] Size getInnerContainerSize() const;
    // Moves the content at once, without animation and without a range check.
    void setInnerContainerPosition(Vec2 p);
    [[nodiscard]] Vec2 getInnerContainerPosition() const;
    void setContentOffset(Vec2 p) { setInnerContainerPosition(p); }
    [[nodiscard]] Vec2 getContentOffset() const { return getInnerContainerPosition(); }
    // The range of the content offset: minOffset() ≤ offset ≤ (0, 0).
    [[nodiscard]] Vec2 minOffset() const;

    void setDirection(Direction d) { direction_ = d; }
    [[nodiscard]] Direction getDirection() const { return direction_; }
    void setBounceEnabled(bool on) { bounce_ = on; }
    [[nodiscard]] bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool on) { inertiaEnabled_ = on; }
    [[nodiscard]] bool isInertiaScrollEnabled() const { return inertiaEnabled_; }
    void setClippingEnabled(bool on) { clipping_ = on; }
    [[nodiscard]] bool isClippingEnabled() const { return clipping_; }

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void stopAutoScroll();

    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }
    [[nodiscard]] bool isDragging() const { return dragging_; }
    [[nodiscard]] bool isAutoScrolling() const { return gliding_ || bouncing_; }

    [[nodiscard]] bool childClipRect(Rect& worldRect) const override;
    void onEnter() override;
    void update(float dt) override;

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) override;
    void beforeChildren(Renderer& renderer, const Affine& world) override;
    void afterChildren(Renderer& renderer) override;

private:
    [[nodiscard]] Node* container() const;
    [[nodiscard]] bool canX() const {
        return direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH;
    }
    [[nodiscard]] bool canY() const {
        return direction_ == Direction::VERTICAL || direction_ == Direction::BOTH;
    }
    [[nodiscard]] Vec2 clamped(Vec2 p) const;
    [[nodiscard]] bool outOfRange() const;
    [[nodiscard]] Rect worldViewRect() const;
    void dragBy(Vec2 delta);
    void moveTo(Vec2 p);
    void startBounceBack();
    void beginTracking(const Touch& touch, Widget* sender);
    void trackMove(const Touch& touch);
    void endDrag(bool glide);
    // Our own listener's phases count while we follow our own touch, or once its sender has left.
    [[nodiscard]] bool ownsPhase(const Touch& touch) const;
    void cancelChildTouches(Node* node);
    void fire(EventType type);

    Node* inner_ = nullptr;
    std::weak_ptr<void> innerLife_;
    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = false;
    bool inertiaEnabled_ = true;
    bool clipping_ = true;
    bool clipPushed_ = false;
    EventCallback eventCallback_;

    // The touch followed now, and the child widget that hands it up (null: our own).
    bool tracking_ = false;
    int trackedTouch_ = -1;
    Widget* sender_ = nullptr;
    std::weak_ptr<void> senderLife_;
    bool dragging_ = false;
    bool childrenCancelled_ = false;
    struct Sample {
        double time;
        Vec2 location;
    };
    std::deque<Sample> samples_;
    bool gliding_ = false;
    Vec2 velocity_;
    bool bouncing_ = false;
};

}  // namespace engine
