#pragma once
// The celebration of a learnt card: the screen dims, a flying animation grows in the middle, two
// rays turn behind it, three endless particle effects start, and a character slides in at the
// bottom left whose waving arm is the only way out. A click on the arm calls the callback once,
// then the dialog closes.
//
//   core::G().GFuncs->showWin(std::make_unique<pim::RightDialog>([this] { xCardFlayTo(); }));
#include <functional>

#include "core/view/tip/QYTipNode.h"
#include "engine/scene/Scheduler.h"

namespace engine {
class Armature;
class Button;
class Sprite;
}  // namespace engine

namespace pim {

class RightDialog : public core::QYTipNode {
public:
    static constexpr const char* kFlyFile = "ani/fly.ExportJson";
    static constexpr float kRayDelay = 0.5f;
    static constexpr float kRayTurnSeconds = 5;
    static constexpr int kFlyZ = 9999;
    static constexpr int kRayZ = 2;
    static constexpr int kParticleZ = 1;
    static constexpr int kRoleZ = 10;

    explicit RightDialog(std::function<void()> callback);
    ~RightDialog() override;

    void lineCome();
    void rollInit();
    void armUp();
    void armDown();
    void close();
    void onEnter() override;
    void starParticle();
    void onExit() override;

    [[nodiscard]] engine::Armature* getFly() const { return VcbEff_; }
    [[nodiscard]] engine::Button* getArm() const { return rollarm_; }
    [[nodiscard]] engine::Sprite* getRole() const { return role_; }
    [[nodiscard]] bool raysShown() const { return raysShown_; }
    [[nodiscard]] int particleCount() const { return particles_; }

private:
    std::function<void()> callback_;
    engine::Armature* VcbEff_ = nullptr;
    engine::Button* rollarm_ = nullptr;
    engine::Sprite* role_ = nullptr;
    engine::Scheduler::Handle rayTimer_ = 0;
    bool raysShown_ = false;
    bool entered_ = false;
    bool closed_ = false;
    int particles_ = 0;
};

}  // namespace pim
