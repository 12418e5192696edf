/*
 * Fills the node's content rectangle with one flat colour: create splits the given colour into
 * node colour and opacity, and draw gets both back combined with what the ancestors pass down.
 */
#include "engine/scene/LayerColor.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace engine {

LayerColor::LayerColor() = default;

std::unique_ptr<LayerColor> LayerColor::create(Color4B color) {
    // Read once, at creation; a later change of window size does not resize the layer.
    const Size win = Director::instance().getWinSize();
    return create(color, win.width, win.height);
}

std::unique_ptr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
    auto l = std::make_unique<LayerColor>();
    l->setColor({color.r, color.g, color.b});
    l->setOpacity(color.a);
    l->setContentSize({width, height});
    return l;
}

void LayerColor::draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) {
    const Size s = getContentSize();
    if (opacity == 0 || s.width <= 0 || s.height <= 0)
        return;
    drawSolidRect(renderer, world, Rect(0, 0, s.width, s.height), {color.r, color.g, color.b, opacity});
}

}  // namespace engine
