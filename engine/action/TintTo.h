/*
 * Pairs a duration, passed to the interval base class, with the colour to end on; both factories
 * lead to the one constructor.
 */
#pragma once
// Changes the target's colour to a given colour.
//
//   face->runAction(TintTo::create(0.2f, {156, 156, 156}));
#include <cstdint>
#include <memory>

#include "engine/action/Action.h"
#include "engine/render/Types.h"

namespace engine {

class TintTo : public ActionInterval {
public:
    static std::unique_ptr<TintTo> create(float duration, Color3B color);
    // Packs the channels, so create(0.2f, 156, 156, 156) equals the braced form above.
    static std::unique_ptr<TintTo> create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return create(duration, Color3B{r, g, b});
    }
    TintTo(float duration, Color3B color) : ActionInterval(duration), end_(color) {}
    void update(float t) override;

private:
    Color3B end_;
    Color3B start_;
};

}  // namespace engine
