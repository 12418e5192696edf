/*
 * Shades a rectangle by giving each corner its own colour and drawing a single quad. The blend is
 * worked out again at each draw, so a new colour or direction shows without further calls.
 */
#include "engine/scene/LayerGradient.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

std::uint8_t mix(std::uint8_t a, std::uint8_t b, float t) {
    // The difference is a signed int, so falling channels work: 200 to 100 at 0.25 gives 175.
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

std::uint8_t scale(std::uint8_t v, std::uint8_t by) {
    return static_cast<std::uint8_t>(v * by / 255);
}

}  // namespace

LayerGradient::LayerGradient() = default;

std::unique_ptr<LayerGradient> LayerGradient::create(Color4B start, Color4B end, Vec2 direction) {
    auto l = std::make_unique<LayerGradient>();
    l->start_ = start;
    l->end_ = end;
    l->direction_ = direction;
    return l;
}

Color4B LayerGradient::colorAtCorner(float cx, float cy) const {
    // Project the corner on the direction, scaled so that the farthest corners get 0 and 1.
    const float span = std::fabs(direction_.x) + std::fabs(direction_.y);
    float t = 0.5f;
    // For {0, -1} the top corners get 0.5 * (1 - 1) = 0, the start colour, and the bottom ones 1.
    // A zero direction keeps 0.5 everywhere, an even mix.
    if (span > 0)
        t = 0.5f * (1 + (cx * direction_.x + cy * direction_.y) / span);
    return {mix(start_.r, end_.r, t), mix(start_.g, end_.g, t), mix(start_.b, end_.b, t),
            mix(start_.a, end_.a, t)};
}

void LayerGradient::draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) {
    const Size s = getContentSize();
    if (opacity == 0 || s.width <= 0 || s.height <= 0)
        return;
    auto tint = [&](Color4B c) {
        return Color4B{scale(c.r, color.r), scale(c.g, color.g), scale(c.b, color.b), scale(c.a, opacity)};
    };
    const Vertex quad[4] = {
        {world.apply({0, 0}), tint(colorAtCorner(-1, -1))},
        {world.apply({s.width, 0}), tint(colorAtCorner(1, -1))},
        {world.apply({s.width, s.height}), tint(colorAtCorner(1, 1))},
        {world.apply({0, s.height}), tint(colorAtCorner(-1, 1))},
    };
    renderer.drawQuad(nullptr, quad, BlendMode::Alpha);
}

}  // namespace engine
