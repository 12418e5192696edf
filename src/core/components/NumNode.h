#pragma once
// A whole number as a row of digit images, drawn from the node's origin to the right along
// y = 0, optionally after a sign image centred on the origin. setInfo returns the width drawn,
// so that the caller can place things behind the number.
//
//   auto* n = parent->addChild(std::make_unique<core::NumNode>());
//   auto w = n->setInfo({.nums = 305, .typePath = "image/num/n%d.png", .height = 40});
//   label->setPositionX(n->getPositionX() + w.value_or(0) + 10);
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Types.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace core {

class NumNode : public engine::Node {
public:
    // The built-in image sets; any other value draws with Normal's images.
    struct type {
        static constexpr int BlackF = 1;
        static constexpr int Normal = 2;
        static constexpr int Colors = 3;
        static constexpr int BoderRW = 4;
    };

    struct Config {
        long long nums = 0;
        std::optional<int> type;
        std::optional<std::string> typePath;  // a pattern with one "%s" or "%d" for the digit
        engine::Color3B color = engine::Color3B::white();
        bool vix = false;  // draw the sign image before the digits
        std::optional<std::string> vixPath;
        float gap = 1;
        std::optional<float> height;  // scale every digit to this height
    };

    static constexpr const char* kSignImage = "img/handwrite3_numbercha.png";

    NumNode() = default;

    // Draws the number; nothing (and an error line) when neither type nor typePath is given.
    std::optional<float> setInfo(const Config& cfg);
    [[nodiscard]] long long getNums() const { return num_; }
    // Removes every image drawn, last first.
    void clean();

    [[nodiscard]] const std::vector<engine::Sprite*>& images() const { return numst_; }
    [[nodiscard]] float getNumH() const { return numH_; }

    [[nodiscard]] static std::string patternOf(int type);
    // The pattern with its placeholder replaced by the digit.
    [[nodiscard]] static std::string imageName(const std::string& pattern, char digit);

private:
    std::vector<engine::Sprite*> numst_;
    long long num_ = 0;
    float numH_ = 0;
};

}  // namespace core
