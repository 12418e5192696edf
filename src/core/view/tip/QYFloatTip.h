#pragma once
// The float tip: a panel with a short text that pops up in the middle of the screen, stays,
// and flies up and away — 0.2 s growing, 2.5 s still, 0.2 s flying, 2.9 s in all — or flies at
// once at the first touch. It neither dims the screen nor claims the touch, so one touch closes
// every tip on screen and still reaches what lies beneath. Several tips stack, the newest on
// top. While it lives the core resource folder "coreres" is on the search paths.
//
//   auto tip = std::make_unique<core::QYFloatTip>(message);  // message["info"] is shown
//   core::G().GFuncs->showWin(std::move(tip));
#include "engine/data/Json.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

namespace core {

class QYFloatTip : public engine::Node {
public:
    static constexpr float kGrowTime = 0.2f;
    static constexpr float kStillTime = 2.5f;
    static constexpr float kFlyTime = 0.2f;
    static constexpr float kFlyHeight = 500;
    static constexpr const char* kCoreFolder = "coreres";

    explicit QYFloatTip(engine::Json cfg);

    // Stops the panel where it is and flies it up; the tip is removed at the end of the last
    // flight started.
    void close();
    void cleanup() override;

    [[nodiscard]] const engine::Json& getCfg() const { return cfg_; }
    [[nodiscard]] engine::Scale9Sprite* getBg() const { return bg_; }
    [[nodiscard]] engine::Label* getInfoLabel() const { return info_; }

private:
    void _gotoclose();
    void finish();

    engine::Json cfg_;
    engine::Scale9Sprite* bg_ = nullptr;
    engine::Label* info_ = nullptr;
    bool finished_ = false;
};

}  // namespace core
