#pragma once
// A rectangle of one colour, placed by its bottom-left corner. Its colour and opacity are the
// node's, so tints and fades act on it; it takes no touches unless given a listener.
//
//   auto dim = LayerColor::create({0, 0, 0, 180});  // the whole screen
//   auto ground = LayerColor::create({182, 213, 43, 255}, 1024, 200);
#include <memory>

#include "engine/scene/Scene.h"

namespace engine {

class LayerColor : public Layer {
public:
    // A screen-sized layer.
    static std::unique_ptr<LayerColor> create(Color4B color);
    static std::unique_ptr<LayerColor> create(Color4B color, float width, float height);
    LayerColor();

    void changeWidthAndHeight(float w, float h) { setContentSize({w, h}); }

protected:
    void draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) override;
};

}  // namespace engine
