/*
 * Keeps the node tree and carries each frame through it: visit passes transform, opacity and
 * colour down from parent to child, while step runs one node's update and then its actions.
 * Callbacks may change the tree or the action list at almost any point, so child walks that call
 * out use a snapshot, removed children go to the director for later deletion, and stopped actions
 * leave a null slot until step compacts the list. Child order is sorted lazily, when
 * childrenDirty_ is set, before entering, drawing or collecting.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/Action.h"
#include "engine/base/Guard.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {
// Shared by all nodes and raised on each add, so among siblings of equal z the one added later
// sorts later.
unsigned nextArrival = 0;
}

Node::Node() = default;

// Actions are stopped while this node's members still exist. No Exit or Cleanup event is sent from
// here; removal has to do that beforehand.
Node::~Node() {
    for (auto& a : actions_)
        if (a)
            a->stop();
    // Children go first, so none outlives its parent's clean-up.
    for (auto& c : children_)
        c->parent_ = nullptr;
    children_.clear();
}

// --- tree ---

void Node::addChildNode(std::unique_ptr<Node> child, int localZ, int tag) {
    if (!child || child->parent_)
        return;
    Node* raw = child.get();
    raw->parent_ = this;
    raw->localZ_ = localZ;
    // Without a tag argument the child keeps the tag it was given before.
    if (tag != kInvalidTag)
        raw->tag_ = tag;
    raw->orderOfArrival_ = ++nextArrival;
    children_.push_back(std::move(child));
    childrenDirty_ = true;
    // Under a parent that is not running, the child waits and enters with it.
    if (running_)
        raw->onEnter();
}

std::vector<Node*> Node::getChildren() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& c : children_)
        out.push_back(c.get());
    return out;
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& c : children_)
        if (c->tag_ == tag)
            return c.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name)
            return c.get();
    return nullptr;
}

std::unique_ptr<Node> Node::takeChild(Node* child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end())
        return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    // Erasing keeps the others in order, so no new sort is needed.
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void Node::removeChild(Node* child, bool doCleanup) {
    // Also covers a failed lookup by tag, which arrives here as null.
    if (!child || child->parent_ != this)
        return;
    // Exit and clean-up run while the child is still attached, so their handlers can reach the
    // parent. They may also have taken the child out themselves, in which case takeChild finds
    // nothing to defer.
    if (child->running_)
        child->onExit();
    if (doCleanup)
        child->cleanup();
    if (auto owned = takeChild(child))
        Director::instance().deferDelete(std::move(owned));
}

void Node::removeFromParent(bool doCleanup) {
    if (parent_)
        parent_->removeChild(this, doCleanup);
}

void Node::removeChildByTag(int tag, bool doCleanup) {
    removeChild(getChildByTag(tag), doCleanup);
}

void Node::removeAllChildren(bool doCleanup) {
    // Works on a copy of the list, since each removal shrinks children_.
    for (Node* c : getChildren())
        removeChild(c, doCleanup);
}

std::unique_ptr<Node> Node::detachFromParent() {
    if (!parent_)
        return nullptr;
    // Only exit is run: actions, the scheduled update and listeners stay on the node and resume if
    // it enters another tree.
    if (running_)
        onExit();
    return parent_->takeChild(this);
}

void Node::sortChildren() {
    if (!childrenDirty_)
        return;
    std::stable_sort(children_.begin(), children_.end(), [](const auto& a, const auto& b) {
        if (a->localZ_ != b->localZ_)
            return a->localZ_ < b->localZ_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenDirty_ = false;
}

// --- transform ---

void Node::setPosition(Vec2 p) {
    position_ = p;
}
void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
}
void Node::setContentSize(Size s) {
    contentSize_ = s;
}
void Node::setScale(float s) {
    scaleX_ = scaleY_ = s;
}
void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
}
void Node::setScaleX(float s) {
    scaleX_ = s;
}
void Node::setScaleY(float s) {
    scaleY_ = s;
}
void Node::setRotation(float degrees) {
    rotation_ = degrees;
}
void Node::setOrbitAngle(float degrees) {
    orbitAngle_ = degrees;
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_)
        return;
    localZ_ = z;
    // Only flags the parent; the children move at its next sort, so a z change made during a walk
    // does not shift them under it.
    if (parent_)
        parent_->childrenDirty_ = true;
}

// Scale and rotation pivot on the anchor. With size 100x50, anchor (0.5, 0.5), scale 2 and
// position (200, 100), the anchor is (50, 25) in points and the origin lands at (200 - 100, 100 -
// 50) = (100, 50).
Affine Node::nodeToParentTransform() const {
    // parent <- translate(position) * rotate * scale * translate(-anchorInPoints)
    const float ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
    float sx = scaleX_;
    // At 60 degrees the width halves; past 90 the cosine is negative and the node appears
    // mirrored.
    if (orbitAngle_ != 0)
        sx *= std::cos(orbitAngle_ * std::numbers::pi_v<float> / 180.f);
    const float rad = -rotation_ * std::numbers::pi_v<float> / 180.f;  // clockwise positive
    const float c = std::cos(rad), s = std::sin(rad);
    Affine t;
    t.a = c * sx;
    t.b = s * sx;
    t.c = -s * scaleY_;
    t.d = c * scaleY_;
    Vec2 pos = position_;
    if (ignoreAnchor_)
        pos = pos + Vec2(ax, ay);
    t.tx = pos.x - (t.a * ax + t.c * ay);
    t.ty = pos.y - (t.b * ax + t.d * ay);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so a point passes through the nearest parent first.
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::getBoundingBox() const {
    const Affine t = nodeToParentTransform();
    // All four corners are needed, because rotation or a negative scale can make any of them the
    // extreme one.
    const Vec2 pts[4] = {t.apply({0, 0}), t.apply({contentSize_.width, 0}),
                         t.apply({contentSize_.width, contentSize_.height}),
                         t.apply({0, contentSize_.height})};
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const auto& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool Node::hitTest(Vec2 world) const {
    const Vec2 local = convertToNodeSpace(world);
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(local);
}

// --- look ---

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_)
            return false;
    return true;
}

std::uint8_t Node::getDisplayedOpacity() const {
    float o = opacity_ / 255.f;
    // The walk ends at the first ancestor that does not cascade, even if others above it do.
    // Opacity 128 under a cascading parent of 128 gives 64.
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_)
        o *= p->opacity_ / 255.f;
    return static_cast<std::uint8_t>(std::lround(o * 255));
}

Color3B Node::getDisplayedColor() const {
    float r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r *= p->color_.r / 255.f;
        g *= p->color_.g / 255.f;
        b *= p->color_.b / 255.f;
    }
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

// --- lifecycle ---

void Node::fireEvent(NodeEvent e) {
    if (eventHandler_)
        guarded([&] { eventHandler_(e); });
}

void Node::onEnter() {
    sortChildren();
    // Set before the children enter, so a child added by one of their handlers enters through
    // addChildNode. The snapshot misses it, and the parent check skips children removed meanwhile.
    running_ = true;
    for (Node* c : getChildren())
        if (c->parent_ == this && !c->running_)
            c->onEnter();
    fireEvent(NodeEvent::Enter);
}

void Node::onExit() {
    // Cleared first, so a child added by an exit handler is not entered.
    running_ = false;
    for (Node* c : getChildren())
        if (c->parent_ == this && c->running_)
            c->onExit();
    fireEvent(NodeEvent::Exit);
}

// The node's own work is dropped and its event sent before the children are cleaned up, whereas
// Enter and Exit reach the children first.
void Node::cleanup() {
    stopAllActions();
    unscheduleUpdate();
    listeners_.clear();
    fireEvent(NodeEvent::Cleanup);
    for (Node* c : getChildren())
        if (c->parent_ == this)
            c->cleanup();
}

// --- update ---

void Node::scheduleUpdate(std::function<void(float)> fn) {
    updateFn_ = std::move(fn);
    updateScheduled_ = true;
}

void Node::scheduleUpdate() {
    // With no function stored, step calls the virtual update instead.
    updateFn_ = nullptr;
    updateScheduled_ = true;
}

void Node::unscheduleUpdate() {
    updateScheduled_ = false;
    updateFn_ = nullptr;
}

// --- actions ---

Action* Node::runAction(std::unique_ptr<Action> action) {
    if (!action)
        return nullptr;
    Action* raw = action.get();
    const auto& director = Director::instance();
    // Counts the actions added in the current frame's tick, starting over at the first one of a
    // new frame; step leaves that many out at the end of the list.
    if (director.isTicking()) {
        if (addedFrame_ != director.getFrames()) {
            addedFrame_ = director.getFrames();
            addedThisTick_ = 0;
        }
        ++addedThisTick_;
    }
    // Listed before it starts, so a stop or a tag lookup made during the start can find it.
    actions_.push_back(std::move(action));
    raw->startWithTarget(this);
    return raw;
}

void Node::stopAction(Action* action) {
    for (auto& a : actions_) {
        if (a.get() == action) {
            a->stop();
            // Moving it out leaves a null slot, so indices held by a running step stay valid.
            finishedActions_.push_back(std::move(a));  // may be stepping right now
            return;
        }
    }
}

void Node::stopActionByTag(int tag) {
    if (Action* a = getActionByTag(tag))
        stopAction(a);
}

void Node::stopAllActions() {
    for (auto& a : actions_) {
        if (!a)
            continue;
        a->stop();
        finishedActions_.push_back(std::move(a));
    }
}

Action* Node::getActionByTag(int tag) const {
    for (const auto& a : actions_)
        if (a && a->getTag() == tag)
            return a.get();
    return nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    return std::count_if(actions_.begin(), actions_.end(), [](const auto& a) { return a != nullptr; });
}

void Node::step(float dt) {
    // Actions of a node outside the running tree get no time and continue where they were once it
    // enters.
    if (!running_)
        return;
    if (updateScheduled_) {
        guarded([&] {
            if (updateFn_)
                updateFn_(dt);
            else
                update(dt);
        });
    }
    size_t n = actions_.size();
    const auto& director = Director::instance();
    // Read after the update, so actions it has just started are left out too: 5 slots with 2 added
    // this tick give n = 3. The min keeps the unsigned count from wrapping below zero.
    if (director.isTicking() && addedFrame_ == director.getFrames())
        n -= std::min(n, addedThisTick_);
    // Checking running_ each round ends the loop as soon as an action takes the node out of the
    // tree. Actions appended by other actions lie beyond n.
    for (size_t i = 0; i < n && running_; ++i) {
        Action* a = actions_[i].get();
        if (!a)
            continue;
        guarded([&] { a->step(dt); });
        // The step may have stopped this very action and emptied its slot; comparing the pointer
        // avoids stopping it twice.
        if (i < actions_.size() && actions_[i].get() == a && a->isDone()) {
            a->stop();
            finishedActions_.push_back(std::move(actions_[i]));
        }
    }
    // Slots are closed up and finished actions destroyed only now, when the loop no longer uses
    // either.
    std::erase(actions_, nullptr);
    finishedActions_.clear();
}

// --- touch ---

void Node::addTouchListener(std::shared_ptr<TouchListener> listener) {
    if (listener)
        listeners_.push_back(std::move(listener));
}

void Node::removeTouchListener(const TouchListener* listener) {
    std::erase_if(listeners_, [&](const auto& l) { return l.get() == listener; });
}

void Node::removeAllTouchListeners() {
    listeners_.clear();
}

// --- drawing ---

void Node::collectInDrawOrder(std::vector<Node*>& out) {
    sortChildren();
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i)
        children_[i]->collectInDrawOrder(out);
    out.push_back(this);
    for (; i < children_.size(); ++i)
        children_[i]->collectInDrawOrder(out);
}

void Node::visit(Renderer& renderer, const Affine& parentWorld, std::uint8_t parentOpacity,
                 Color3B parentColor) {
    // Hides the whole subtree, since the children are reached only from here.
    if (!visible_)
        return;
    sortChildren();
    const Affine world = parentWorld * nodeToParentTransform();
    const std::uint8_t opacity = static_cast<std::uint8_t>(opacity_ * (parentOpacity / 255.f) + 0.5f);
    const Color3B color{static_cast<std::uint8_t>(color_.r * parentColor.r / 255),
                        static_cast<std::uint8_t>(color_.g * parentColor.g / 255),
                        static_cast<std::uint8_t>(color_.b * parentColor.b / 255)};
    // Without cascading the children start afresh from full opacity and white, which also cuts
    // them off from everything above this node.
    const std::uint8_t childOpacity = cascadeOpacity_ ? opacity : 255;
    const Color3B childColor = cascadeColor_ ? color : Color3B::white();
    beforeChildren(renderer, world);
    size_t i = 0;
    // Sorting has put the negative z values in front, so one index serves both loops and z 0 draws
    // over the node.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i)
        children_[i]->visit(renderer, world, childOpacity, childColor);
    draw(renderer, world, opacity, color);
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer, world, childOpacity, childColor);
    // Runs after the last child, pairing with beforeChildren; the node's own drawing falls between
    // the two as well.
    afterChildren(renderer);
}

}  // namespace engine
