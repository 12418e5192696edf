#pragma once
// The house-entry dialog: grows out of the house's place on the map to the screen's centre in
// 0.5 s, shows the house with turning rays behind it, and leads into the house's study screen or
// back to the map.
//
//   showWin(std::make_unique<BigDialog>(7, scroll->getInnerContainerPosition().x, [&] { busy = false; }));
#include <functional>

#include "core/view/tip/QYTipNode.h"
#include "engine/render/Types.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scheduler.h"

namespace pim {

class BigDialog : public core::QYTipNode {
public:
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kRaySeconds = 5;

    BigDialog(int num, float offset, std::function<void()> callback = {});
    // A dialog dropped before it was ever shown leaves no timer behind either.
    ~BigDialog() override;

    // Runs the close callback when there is one, then removes the dialog.
    void close();
    void onExit() override;
    // The enter button: the house's study screen replaces the map.
    void enterHouse();

    [[nodiscard]] engine::Vec2 growthStart() const { return start_; }
    [[nodiscard]] engine::Node* getFrame() const { return frame_; }
    [[nodiscard]] bool raysShown() const { return raysShown_; }
    [[nodiscard]] int getHouse() const { return num_; }

private:
    engine::Scale9Sprite* UIinit();
    void lineCome();

    int num_;
    std::function<void()> callback_;
    engine::Vec2 start_;
    engine::Scale9Sprite* frame_ = nullptr;
    engine::Scheduler::Handle rayTimer_ = 0;
    bool raysShown_ = false;
};

}  // namespace pim
