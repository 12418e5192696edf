#pragma once
// Draws its children only inside its stencil: a node (not drawn, not a child) whose content
// rectangle (for a DrawNode, the bounds of its shapes), taken through this node's world
// transform, gives the clip. Rotated stencils clip to their axis-aligned hull. Nested clips
// intersect.
//
//   auto clip = ClippingNode::create(Rect(0, 0, w, h));
//   clip->addChild(std::move(content));
#include <memory>

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static std::unique_ptr<ClippingNode> create(std::unique_ptr<Node> stencil = nullptr);
    // A plain stencil node covering `rect` of this node's space.
    static std::unique_ptr<ClippingNode> create(const Rect& rect);
    ClippingNode();
    ~ClippingNode() override;

    void setStencil(std::unique_ptr<Node> stencil) { stencil_ = std::move(stencil); }
    [[nodiscard]] Node* getStencil() const { return stencil_.get(); }
    // Kept for callers that set them; only rectangle stencils are supported.
    void setAlphaThreshold(float t) { alphaThreshold_ = t; }
    [[nodiscard]] float getAlphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    [[nodiscard]] bool isInverted() const { return inverted_; }

    // The clip in world space (design units); empty without a stencil.
    [[nodiscard]] Rect clipRectInWorld() const;
    // True when the world point lies where children are drawn.
    [[nodiscard]] bool clipContains(Vec2 world) const;

protected:
    void beforeChildren(Renderer& renderer, const Affine& world) override;
    void afterChildren(Renderer& renderer) override;

private:
    [[nodiscard]] Rect stencilRect(const Affine& world) const;

    std::unique_ptr<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
    bool pushed_ = false;
};

}  // namespace engine
