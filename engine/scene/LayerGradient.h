#pragma once
// A rectangle shaded from a start colour to an end colour along a direction; the default
// direction (0, -1) runs from the top (start) to the bottom (end). Placed by its bottom-left corner.
//
//   auto sky = LayerGradient::create({35, 201, 237, 255}, {59, 232, 251, 255}, {0, 1});
//   sky->setContentSize(Director::instance().getWinSize());
#include <memory>

#include "engine/scene/Scene.h"

namespace engine {

class LayerGradient : public Layer {
public:
    // A screen-sized gradient.
    static std::unique_ptr<LayerGradient> create(Color4B start, Color4B end, Vec2 direction = {0, -1});
    LayerGradient();

    void setStartColor(Color4B c) { start_ = c; }
    void setEndColor(Color4B c) { end_ = c; }
    [[nodiscard]] Color4B getStartColor() const { return start_; }
    [[nodiscard]] Color4B getEndColor() const { return end_; }
    void setVector(Vec2 direction) { direction_ = direction; }
    [[nodiscard]] Vec2 getVector() const { return direction_; }
    // The colour at a corner (-1 or 1 on each axis) before the node's tint and opacity.
    [[nodiscard]] Color4B colorAtCorner(float cx, float cy) const;

protected:
    void draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) override;

private:
    Color4B start_;
    Color4B end_;
    Vec2 direction_{0, -1};
};

}  // namespace engine
