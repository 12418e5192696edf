#pragma once
// Frame animations from numbered image names: "bee_%d.png" with the indices 1 to 10 gives the
// frames registered as "bee_1.png" ... "bee_10.png" (names without a frame are skipped).
//
//   auto [animate, frames] = core::createAnimate("ani/bee_%d.png", std::nullopt, 1, 4);
//   if (animate) bee->runAction(std::move(animate));
#include <memory>
#include <optional>
#include <string>

#include "engine/action/Animate.h"
#include "engine/action/Animation.h"

namespace core {

struct AnimateResult {
    std::unique_ptr<engine::Animate> action;
    engine::Animation::Frames frames;
};

// The first index is always taken, even when it is past the last. Each frame shows for
// delayPerUnit seconds when one is given, else for 0.3; the animation plays once.
[[nodiscard]] AnimateResult createAnimate(const std::string& imgName, std::optional<float> delayPerUnit = {},
                                          int beginIndex = 1, int endIndex = 10);

// The pattern with its one number placeholder ("%d", "%s" or a padded form such as "%02d")
// replaced by the index; a pattern without one is returned as it is.
[[nodiscard]] std::string formatIndex(const std::string& pattern, int index);

}  // namespace core
