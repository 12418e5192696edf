/*
 * Scrolls by moving an inner container beneath a clipped view. Touches come from the view's own
 * listener or from a child through interceptTouchEvent(); both paths run through beginTracking(),
 * trackMove() and endDrag(), which may leave a glide or a spring-back for update() to carry on
 * frame by frame. Drag, glide and spring-back set the offset through moveTo(), which reports the
 * move and any end reached. They share the tracked touch, its recent samples and the gliding_ and
 * bouncing_ flags, and a new touch or a jump stops the motion in progress.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Guard.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr double kVelocityWindow = 0.1;  // seconds of finger movement that set the glide speed
// Shortest time span used when working out the glide speed, so samples taken in the same frame
// never divide by zero.
constexpr float kMinFrame = 1.f / 60;
constexpr float kMaxSpeed = 5000;  // units per second
// A glide slower than this, in units per second, ends; exponential decay alone would never reach
// zero.
constexpr float kStopSpeed = 10;
constexpr float kGlideDecay = 4;   // per second, exponential
constexpr float kBounceRate = 12;  // per second, exponential approach
constexpr float kOverscrollResistance = 0.5f;

double now() {
    return Director::instance().getTotalTime();
}

// The axis-aligned hull of a node-space rectangle (0, 0, size) in world space.
Rect worldHull(const Affine& t, Size s) {
    // All four corners are needed, because under a rotation any of them can be the outermost.
    const Vec2 a = t.apply({0, 0}), b = t.apply({s.width, s.height});
    const Vec2 c = t.apply({s.width, 0}), d = t.apply({0, s.height});
    const float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    const float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

ScrollView::ScrollView() {
    setAnchorPoint({0, 0});
    auto inner = Node::create();
    // Node::addChild is named outright because this class's own addChild puts children into the
    // inner container.
    inner_ = Node::addChild(std::move(inner));
    innerLife_ = inner_->lifeToken();
    setTouchEnabled(true);
    scheduleUpdate();
}

ScrollView::~ScrollView() = default;

Node* ScrollView::container() const {
    // The token comes first: the pointer may be followed only while the node lives. A container
    // moved to another parent counts as gone too.
    if (innerLife_.expired() || !inner_ || inner_->getParent() != this)
        return nullptr;
    return inner_;
}

Node* ScrollView::getInnerContainer() {
    if (Node* c = container())
        return c;
    // Someone removed the container from under us: start a fresh one.
    const Size size = getContentSize();
    inner_ = Node::addChild(Node::create());
    innerLife_ = inner_->lifeToken();
    inner_->setContentSize(size);
    return inner_;
}

void ScrollView::onEnter() {
    Widget::onEnter();
    scheduleUpdate();  // a clean-up stops it; entering again brings it back
}

// --- size and offset ---

void ScrollView::setContentSize(Size s) {
    Widget::setContentSize(s);
    // Applies the old container size again, so that the container grows if the view is now larger
    // and the offset is brought back into range.
    setInnerContainerSize(getInnerContainerSize());
}

Size ScrollView::getInnerContainerSize() const {
    const Node* c = container();
    return c ? c->getContentSize() : Size();
}

void ScrollView::setInnerContainerSize(Size s) {
    Node* c = getInnerContainer();
    const Size view = getContentSize();
    const Size old = c->getContentSize();
    const Vec2 pos = c->getPosition();
    const Size next(std::max(s.width, view.width), std::max(s.height, view.height));
    // Distance from the container's top edge to the view's. With a view 400 high and a container
    // of 600 at y -200 it is 0; growing the container to 800 then gives y -400, and the top stays
    // in place.
    const float topGap = view.height - (pos.y + old.height);
    c->setContentSize(next);
    c->setPosition(clamped({pos.x, view.height - next.height - topGap}));
}

Vec2 ScrollView::getInnerContainerPosition() const {
    const Node* c = container();
    return c ? c->getPosition() : Vec2();
}

void ScrollView::setInnerContainerPosition(Vec2 p) {
    // Without this a running glide or spring-back would move the content on from the new position
    // in the next update().
    stopAutoScroll();
    getInnerContainer()->setPosition(p);
    fire(EventType::CONTAINER_MOVED);
}

Vec2 ScrollView::minOffset() const {
    const Size view = getContentSize(), inner = getInnerContainerSize();
    // A view of 400 on a container of 1000 gives -600. The cap at 0 keeps the lower limit from
    // passing the upper one, which std::clamp in clamped() relies on.
    return {std::min(0.f, view.width - inner.width), std::min(0.f, view.height - inner.height)};
}

Vec2 ScrollView::clamped(Vec2 p) const {
    const Vec2 lo = minOffset();
    return {std::clamp(p.x, lo.x, 0.f), std::clamp(p.y, lo.y, 0.f)};
}

bool ScrollView::outOfRange() const {
    const Vec2 p = getInnerContainerPosition();
    return clamped(p) != p;
}

void ScrollView::jumpToTop() {
    // The top of the content shows at the lowest y offset, since y 0 lines up the bottom edges.
    setInnerContainerPosition({getInnerContainerPosition().x, minOffset().y});
}
void ScrollView::jumpToBottom() {
    setInnerContainerPosition({getInnerContainerPosition().x, 0});
}
void ScrollView::jumpToLeft() {
    setInnerContainerPosition({0, getInnerContainerPosition().y});
}
void ScrollView::jumpToRight() {
    setInnerContainerPosition({minOffset().x, getInnerContainerPosition().y});
}

// Ends the motion silently: AUTOSCROLL_ENDED is fired only from update().
void ScrollView::stopAutoScroll() {
    gliding_ = false;
    bouncing_ = false;
    velocity_ = {};
}

// --- moving ---

void ScrollView::moveTo(Vec2 p) {
    Node* c = getInnerContainer();
    const Vec2 old = c->getPosition();
    if (p == old)
        return;
    c->setPosition(p);
    fire(EventType::CONTAINER_MOVED);
    // Read after the callback above, which may have resized the container. The end events below
    // fire only on the step that reaches an end: with a limit of -600, going from -590 to -600
    // reports the top, and going on to -620 does not.
    const Vec2 lo = minOffset();
    if (canX() && p.x >= 0 && old.x < 0)
        fire(EventType::SCROLL_TO_LEFT);
    if (canX() && p.x <= lo.x && old.x > lo.x)
        fire(EventType::SCROLL_TO_RIGHT);
    if (canY() && p.y <= lo.y && old.y > lo.y)
        fire(EventType::SCROLL_TO_TOP);
    if (canY() && p.y >= 0 && old.y < 0)
        fire(EventType::SCROLL_TO_BOTTOM);
}

void ScrollView::dragBy(Vec2 delta) {
    if (!canX())
        delta.x = 0;
    if (!canY())
        delta.y = 0;
    const Vec2 pos = getInnerContainerPosition();
    Vec2 next = pos + delta;
    if (!bounce_) {
        next = clamped(next);
    } else {
        // Past an end the content follows the finger at half speed, and never more than half a view.
        const Vec2 lo = minOffset();
        const Size view = getContentSize();
        // The whole step is halved when the full one would pass an end: at offset 0 a drag of 20
        // moves the content by 10.
        if (next.x > 0 || next.x < lo.x)
            next.x = pos.x + delta.x * kOverscrollResistance;
        if (next.y > 0 || next.y < lo.y)
            next.y = pos.y + delta.y * kOverscrollResistance;
        next.x = std::clamp(next.x, lo.x - view.width / 2, view.width / 2);
        next.y = std::clamp(next.y, lo.y - view.height / 2, view.height / 2);
    }
    moveTo(next);
}

void ScrollView::startBounceBack() {
    const Vec2 p = getInnerContainerPosition(), target = clamped(p);
    if (p == target)
        return;
    // Set before the events, so a callback that jumps or calls stopAutoScroll() really cancels the
    // spring-back.
    bouncing_ = true;
    // Events are named after the end that was passed: an offset of x 30 with a target of 0 lies
    // past the left end.
    if (target.x < p.x)
        fire(EventType::BOUNCE_LEFT);
    if (target.x > p.x)
        fire(EventType::BOUNCE_RIGHT);
    if (target.y < p.y)
        fire(EventType::BOUNCE_BOTTOM);
    if (target.y > p.y)
        fire(EventType::BOUNCE_TOP);
}

void ScrollView::endDrag(bool glide) {
    tracking_ = false;
    sender_ = nullptr;
    senderLife_.reset();
    // Kept because the flag is cleared before the glide is decided; a touch that never dragged
    // must not start one.
    const bool wasDragging = dragging_;
    dragging_ = false;
    // A finger that rested before lifting leaves no glide.
    while (samples_.size() > 1 && now() - samples_.front().time > kVelocityWindow)
        samples_.pop_front();
    if (glide && wasDragging && inertiaEnabled_ && samples_.size() >= 2) {
        const Sample last = samples_.back();
        const Sample first = samples_.front();
        // Speed is the distance between the oldest and newest sample left over the time between
        // them: 40 units in 0.08 s give 500 units per second.
        const float dt = std::max(kMinFrame, static_cast<float>(last.time - first.time));
        Vec2 v = (last.location - first.location) * (1 / dt);
        if (!canX())
            v.x = 0;
        if (!canY())
            v.y = 0;
        const float speed = v.length();
        // Scales the vector as a whole, so the cap changes the speed but not the direction.
        if (speed > kMaxSpeed)
            v = v * (kMaxSpeed / speed);
        if (v.length() > kStopSpeed) {
            velocity_ = v;
            gliding_ = true;
        }
    }
    samples_.clear();
    // Springing back takes precedence over a glide, and happens after a cancelled touch as well.
    if (bounce_ && outOfRange()) {
        gliding_ = false;
        startBounceBack();
    }
}

void ScrollView::update(float dt) {
    // While a finger drags, it alone moves the content.
    if (dragging_ || dt <= 0)
        return;
    if (gliding_) {
        Vec2 next = getInnerContainerPosition() + velocity_ * dt;
        const Vec2 inRange = clamped(next);
        // An axis that hits its end stops there, while the other one may glide on.
        if (inRange.x != next.x)
            velocity_.x = 0;
        if (inRange.y != next.y)
            velocity_.y = 0;
        // Without bounce the glide stops at the end; with bounce it springs back from there.
        if (!bounce_)
            next = inRange;
        moveTo(next);
        // The exponential makes the slowdown independent of the frame rate: two steps of 1/60 s
        // slow it as much as one of 1/30 s.
        velocity_ = velocity_ * std::exp(-kGlideDecay * dt);
        if (velocity_.length() < kStopSpeed) {
            gliding_ = false;
            velocity_ = {};
        }
        if (bounce_ && outOfRange()) {
            gliding_ = false;
            startBounceBack();
        }
        // When a spring-back has taken over, the event waits until that is done.
        if (!gliding_ && !bouncing_)
            fire(EventType::AUTOSCROLL_ENDED);
        return;
    }
    if (bouncing_) {
        const Vec2 p = getInnerContainerPosition(), target = clamped(p);
        // At 60 frames per second each step covers a fifth of the remaining distance. The cap at 1
        // keeps a long frame from overshooting: 0.1 s would otherwise give 1.2.
        const float k = std::min(1.f, kBounceRate * dt);
        Vec2 next = p + (target - p) * k;
        // Snaps to the target when less than half a unit is left, as the approach by fractions
        // would not arrive exactly.
        if ((target - next).length() < 0.5f)
            next = target;
        moveTo(next);
        if (next == target) {
            bouncing_ = false;
            fire(EventType::AUTOSCROLL_ENDED);
        }
    }
}

// --- touches ---

void ScrollView::beginTracking(const Touch& touch, Widget* sender) {
    tracking_ = true;
    trackedTouch_ = touch.id;
    sender_ = sender;
    senderLife_ = sender ? sender->lifeToken() : std::weak_ptr<void>();
    // Putting a finger down halts a running glide or spring-back.
    stopAutoScroll();
    dragging_ = false;
    childrenCancelled_ = false;
    samples_.clear();
    samples_.push_back({now(), touch.location});
}

void ScrollView::trackMove(const Touch& touch) {
    // Measured from where the touch began, so many small moves add up. The flag makes the
    // cancelling happen once per touch.
    if (!childrenCancelled_ && touch.location.distance(touch.startLocation) > kChildCancelDistance) {
        childrenCancelled_ = true;
        if (Node* c = container())
            cancelChildTouches(c);
    }
    // With no direction the children's touches are still cancelled, but nothing scrolls.
    if (direction_ == Direction::NONE)
        return;
    dragging_ = true;
    dragBy(touch.location - touch.previousLocation);
    const double t = now();
    samples_.push_back({t, touch.location});
    // At least two samples stay here; endDrag() may trim down to one, which is how a rested finger
    // ends without a glide.
    while (samples_.size() > 2 && t - samples_.front().time > kVelocityWindow)
        samples_.pop_front();
    fire(EventType::SCROLLING);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    // A child in front took this touch and hands it up; claiming it too lets us swallow it and
    // hear its end should that child leave the scene mid-touch.
    if (tracking_ && trackedTouch_ == touch.id)
        return acceptsTouchAt(touch.location);
    if (!Widget::onTouchBegan(touch))
        return false;
    beginTracking(touch, nullptr);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    Widget::onTouchMoved(touch);
    if (ownsPhase(touch))
        trackMove(touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    Widget::onTouchEnded(touch);
    if (ownsPhase(touch))
        endDrag(true);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    Widget::onTouchCancelled(touch);
    if (ownsPhase(touch))
        endDrag(false);
}

bool ScrollView::ownsPhase(const Touch& touch) const {
    if (!tracking_ || trackedTouch_ != touch.id)
        return false;
    // A live sender already hands its moves up through interceptTouchEvent(); following them here
    // too would scroll twice for each move.
    return !sender_ || senderLife_.expired() || !sender_->isRunning();
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) {
    if (type == TouchEventType::BEGAN) {
        if (tracking_ && trackedTouch_ == touch.id)
            return;  // another child already handed it up
        // A view that is disabled, hidden or closed to touches does not begin tracking, so later
        // phases from the child are ignored.
        if (isTouchEnabled() && isEnabled() && isVisibleInTree())
            beginTracking(touch, sender);
        return;
    }
    // Only the child that started the tracking may continue it, and only with the same touch.
    if (!tracking_ || sender != sender_ || trackedTouch_ != touch.id)
        return;
    if (type == TouchEventType::MOVED)
        trackMove(touch);
    else
        endDrag(type == TouchEventType::ENDED);
}

void ScrollView::cancelChildTouches(Node* node) {
    // Goes through the whole subtree, since a touched widget may sit deep inside plain nodes.
    for (Node* child : node->getChildren()) {
        if (auto* w = dynamic_cast<Widget*>(child); w && w->isTouching())
            w->cancelTouch();
        cancelChildTouches(child);
    }
}

void ScrollView::fire(EventType type) {
    if (!eventCallback_)
        return;
    // Runs a copy, so a callback that replaces the listener does not destroy the function being
    // executed.
    auto callback = eventCallback_;
    guarded([&] { callback(this, type); });
}

// --- clipping ---

Rect ScrollView::worldViewRect() const {
    return worldHull(nodeToWorldTransform(), getContentSize());
}

bool ScrollView::childClipRect(Rect& worldRect) const {
    if (!clipping_)
        return false;
    worldRect = worldViewRect();
    return true;
}

void ScrollView::beforeChildren(Renderer& renderer, const Affine& world) {
    if (!clipping_)
        return;
    renderer.pushClip(worldHull(world, getContentSize()));
    // Remembers the push itself, so that afterChildren() pops exactly when a clip was pushed, even
    // if clipping is switched while the children draw.
    clipPushed_ = true;
}

void ScrollView::afterChildren(Renderer& renderer) {
    if (!clipPushed_)
        return;
    clipPushed_ = false;
    renderer.popClip();
}

}  // namespace engine
