/*
 * Limits the drawing of a node's children to an upright rectangle derived from a stencil node.
 * beforeChildren pushes the clip on the renderer and afterChildren pops it; pushed_ links the two
 * so that no pop comes without its push. The same rectangle, computed from the node's own world
 * transform, answers clipContains.
 */
#include "engine/scene/ClippingNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/DrawNode.h"

namespace engine {

ClippingNode::ClippingNode() = default;
ClippingNode::~ClippingNode() = default;

std::unique_ptr<ClippingNode> ClippingNode::create(std::unique_ptr<Node> stencil) {
    auto c = std::make_unique<ClippingNode>();
    c->stencil_ = std::move(stencil);
    return c;
}

std::unique_ptr<ClippingNode> ClippingNode::create(const Rect& rect) {
    auto stencil = Node::create();
    stencil->setPosition(rect.origin);
    stencil->setContentSize(rect.size);
    return create(std::move(stencil));
}

Rect ClippingNode::stencilRect(const Affine& world) const {
    if (!stencil_)
        return {};
    // The stencil's transform is taken relative to this node, as a child's would be, though it is
    // held apart in stencil_.
    const Affine t = world * stencil_->nodeToParentTransform();
    // A drawn stencil (a rectangle drawn as a polygon) clips to its shapes; others to their content.
    Rect local(0, 0, stencil_->getContentSize().width, stencil_->getContentSize().height);
    if (const auto* shapes = dynamic_cast<const DrawNode*>(stencil_.get());
        shapes && !shapes->triangles().empty())
        local = shapes->getShapeBounds();
    // All four corners are transformed because rotation can make any of them the extreme. A 10 by
    // 10 stencil turned 45 degrees gives a box about 14.1 wide, so the clip then exceeds the
    // shape.
    const Vec2 pts[4] = {t.apply({local.minX(), local.minY()}), t.apply({local.maxX(), local.minY()}),
                         t.apply({local.maxX(), local.maxY()}), t.apply({local.minX(), local.maxY()})};
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const Vec2& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect ClippingNode::clipRectInWorld() const {
    return stencilRect(nodeToWorldTransform());
}

bool ClippingNode::clipContains(Vec2 world) const {
    // The stencil test is needed: an empty Rect includes its edges and would contain the point (0,
    // 0).
    return stencil_ && clipRectInWorld().containsPoint(world);
}

void ClippingNode::beforeChildren(Renderer& renderer, const Affine& world) {
    // Without a stencil nothing shows, as with an empty stencil.
    renderer.pushClip(stencil_ ? stencilRect(world) : Rect());
    pushed_ = true;
}

void ClippingNode::afterChildren(Renderer& renderer) {
    if (!pushed_)
        return;
    pushed_ = false;
    renderer.popClip();
}

}  // namespace engine
