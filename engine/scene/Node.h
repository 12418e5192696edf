#pragma once
// The scene-graph node: a parent owns its children; position, anchor, size, scale, rotation,
// colour, opacity and z-order; enter/exit/cleanup; a per-frame update; its own actions and
// touch listeners. A removed node is detached at once and destroyed at the end of the frame,
// so removing a node from inside its own callback is safe.
//
//   auto* s = scene->addChild(Sprite::create("image/p.png"), 1);
//   s->setPosition({512, 384});
//   s->runAction(MoveBy::create(0.5f, {100, 0}));
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Types.h"

namespace engine {

class Action;
class Renderer;
struct TouchListener;

enum class NodeEvent { Enter, Exit, Cleanup };

class Node {
public:
    static constexpr int kInvalidTag = -1;

    static std::unique_ptr<Node> create() { return std::make_unique<Node>(); }
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- tree ---
    template <class T>
    T* addChild(std::unique_ptr<T> child, int localZ = 0, int tag = kInvalidTag) {
        T* raw = child.get();
        addChildNode(std::unique_ptr<Node>(std::move(child)), localZ, tag);
        return raw;
    }
    template <class T>
    T* addChild(std::unique_ptr<T> child, int localZ, const std::string& name) {
        T* raw = addChild(std::move(child), localZ);
        if (raw)
            raw->setName(name);
        return raw;
    }
    [[nodiscard]] Node* getParent() const { return parent_; }
    [[nodiscard]] std::vector<Node*> getChildren() const;
    [[nodiscard]] size_t getChildrenCount() const { return children_.size(); }
    [[nodiscard]] Node* getChildByTag(int tag) const;
    [[nodiscard]] Node* getChildByName(const std::string& name) const;
    // Detaches the node (exit, and clean-up when asked) and destroys it at the end of the frame.
    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    // Takes the node out of its parent and hands it over, still alive, without clean-up. Inside one
    // of the node's own callbacks, keep it alive until the callback returns (or use removeFromParent).
    std::unique_ptr<Node> detachFromParent();

    // --- transform (design units, y up; rotation in degrees, clockwise) ---
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    [[nodiscard]] Vec2 getPosition() const { return position_; }
    [[nodiscard]] float getPositionX() const { return position_.x; }
    [[nodiscard]] float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 a);
    [[nodiscard]] Vec2 getAnchorPoint() const { return anchor_; }
    // When true, position places the bottom-left corner whatever the anchor (layers and scenes).
    void setIgnoreAnchorPointForPosition(bool ignore);
    [[nodiscard]] bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(Size s);
    [[nodiscard]] Size getContentSize() const { return contentSize_; }
    void setScale(float s);
    void setScale(float sx, float sy);
    void setScaleX(float s);
    void setScaleY(float s);
    [[nodiscard]] float getScale() const { return scaleX_; }
    [[nodiscard]] float getScaleX() const { return scaleX_; }
    [[nodiscard]] float getScaleY() const { return scaleY_; }
    void setRotation(float degrees);
    [[nodiscard]] float getRotation() const { return rotation_; }
    // Horizontal squash of a card turning about its vertical axis, in degrees (0 = facing).
    void setOrbitAngle(float degrees);
    [[nodiscard]] float getOrbitAngle() const { return orbitAngle_; }

    [[nodiscard]] Affine nodeToParentTransform() const;
    [[nodiscard]] Affine nodeToWorldTransform() const;
    [[nodiscard]] Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    // The content rectangle in the parent's space (axis-aligned hull).
    [[nodiscard]] virtual Rect getBoundingBox() const;
    // True when the world point lies inside the content rectangle.
    [[nodiscard]] bool hitTest(Vec2 world) const;

    // --- look ---
    void setVisible(bool v) { visible_ = v; }
    [[nodiscard]] bool isVisible() const { return visible_; }
    // Visible and every ancestor visible.
    [[nodiscard]] bool isVisibleInTree() const;
    void setLocalZOrder(int z);
    [[nodiscard]] int getLocalZOrder() const { return localZ_; }
    virtual void setColor(Color3B c) { color_ = c; }
    [[nodiscard]] Color3B getColor() const { return color_; }
    virtual void setOpacity(std::uint8_t o) { opacity_ = o; }
    [[nodiscard]] std::uint8_t getOpacity() const { return opacity_; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    [[nodiscard]] bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    [[nodiscard]] std::uint8_t getDisplayedOpacity() const;
    [[nodiscard]] Color3B getDisplayedColor() const;

    // --- identity ---
    void setTag(int t) { tag_ = t; }
    [[nodiscard]] int getTag() const { return tag_; }
    void setName(const std::string& n) { name_ = n; }
    [[nodiscard]] const std::string& getName() const { return name_; }
    // Expires when the node is destroyed; lets timers and callbacks check that a node still exists.
    [[nodiscard]] std::weak_ptr<void> lifeToken() const { return life_; }

    // --- lifecycle: base first, then the subclass ---
    virtual void onEnter();
    virtual void onExit();
    virtual void cleanup();
    [[nodiscard]] bool isRunning() const { return running_; }
    // One handler for the enter/exit/cleanup events, run after the children's.
    void setNodeEventHandler(std::function<void(NodeEvent)> handler) { eventHandler_ = std::move(handler); }

    // --- per-frame update ---
    void scheduleUpdate(std::function<void(float)> fn);
    void scheduleUpdate();  // calls update(dt)
    void unscheduleUpdate();
    virtual void update(float dt) {}

    // --- actions (wait while the node is not running; end with the node) ---
    Action* runAction(std::unique_ptr<Action> action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    [[nodiscard]] Action* getActionByTag(int tag) const;
    [[nodiscard]] size_t getNumberOfRunningActions() const;

    // --- touch ---
    void addTouchListener(std::shared_ptr<TouchListener> listener);
    void removeTouchListener(const TouchListener* listener);
    void removeAllTouchListeners();
    [[nodiscard]] const std::vector<std::shared_ptr<TouchListener>>& touchListeners() const {
        return listeners_;
    }

    // --- drawing and stepping (driven by the director) ---
    // Draws this subtree; children with negative z first, then this node, then the rest.
    void visit(Renderer& renderer, const Affine& parentWorld, std::uint8_t parentOpacity,
               Color3B parentColor);
    // Appends this subtree in draw order (what a frame draws first comes first).
    void collectInDrawOrder(std::vector<Node*>& out);
    // Runs this node's update and actions for one step.
    void step(float dt);

protected:
    // Draws this node alone with its world transform and displayed colour/opacity.
    virtual void draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) {}
    // Clip nodes wrap their children's drawing.
    virtual void beforeChildren(Renderer& renderer, const Affine& world) {}
    virtual void afterChildren(Renderer& renderer) {}

private:
    void addChildNode(std::unique_ptr<Node> child, int localZ, int tag);
    std::unique_ptr<Node> takeChild(Node* child);
    void sortChildren();
    void fireEvent(NodeEvent e);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    bool childrenDirty_ = false;
    unsigned orderOfArrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    bool ignoreAnchor_ = false;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float orbitAngle_ = 0;
    int localZ_ = 0;

    bool visible_ = true;
    Color3B color_;
    std::uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    int tag_ = kInvalidTag;
    std::string name_;
    bool running_ = false;
    std::function<void(NodeEvent)> eventHandler_;

    std::function<void(float)> updateFn_;
    bool updateScheduled_ = false;

    std::vector<std::unique_ptr<Action>> actions_;
    std::vector<std::unique_ptr<Action>> finishedActions_;
    // Actions started during a frame's tick (by a timer or another node) first step next frame.
    unsigned long addedFrame_ = 0;
    size_t addedThisTick_ = 0;
    std::vector<std::shared_ptr<TouchListener>> listeners_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine
