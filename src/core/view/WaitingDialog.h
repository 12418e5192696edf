#pragma once
// A modal busy overlay: the screen dimmed, touches blocked, the "changewaitting" animation in
// the middle. It closes itself on hideWaiting and on every failure of a server request
// (httpFailed, httpDataError, httpOperatingFailed), so a failed request never leaves the screen
// blocked; every open overlay listens, so one message closes them all. While it lives the core
// resource folder "coreres" is on the search paths.
//
//   core::G().GFuncs->showWin(std::make_unique<core::WaitingDialog>());
//   bus.sendMessage(MessageManager::msg(CoreMesgType::hideWaiting));  // every overlay closes
#include "core/view/tip/QYTipNode.h"

namespace engine {
class Armature;
}

namespace core {

class WaitingDialog : public QYTipNode {
public:
    static constexpr const char* kClassName = "waiting";
    static constexpr const char* kArmatureFile = "changewaitting.ExportJson";
    static constexpr const char* kArmature = "changewaitting";
    static constexpr const char* kMovement = "Animation1";
    static constexpr int kArmatureZOrder = 100;

    WaitingDialog();

    void onEnter() override;
    ~WaitingDialog() override;

    void onCleanup() override;

    [[nodiscard]] engine::Armature* getArmature() const { return armature_; }

private:
    void listen();

    engine::Armature* armature_ = nullptr;
    bool onSearchPath_ = false;
};

}  // namespace core
