#pragma once
// Changes the target's opacity: to a value, or up to 255 (FadeIn) or down to 0 (FadeOut), from
// whatever opacity it has when the fade starts.
//
//   layer->runAction(FadeTo::create(1.f, 125));
#include <cstdint>
#include <memory>

#include "engine/action/Action.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static std::unique_ptr<FadeTo> create(float duration, std::uint8_t opacity);
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
    void update(float t) override;

private:
    std::uint8_t end_;
    std::uint8_t start_ = 255;
};

class FadeIn : public FadeTo {
public:
    static std::unique_ptr<FadeIn> create(float duration) { return std::make_unique<FadeIn>(duration); }
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

class FadeOut : public FadeTo {
public:
    static std::unique_ptr<FadeOut> create(float duration) { return std::make_unique<FadeOut>(duration); }
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace engine
