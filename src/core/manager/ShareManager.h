#pragma once
// The share listener: turns the channel SDK's share results into float tips ("分享成功" or
// "分享失败") through the bus. Loaded at start-up; this app never calls its init.
//
//   core::G().ShareManager->init();  // only with the channel SDK and its share plug-in
namespace core {

class ShareManager {
public:
    // Listens to the SDK's share plug-in when `IS_CHANNEL_SDK` is on and the plug-in is there.
    ShareManager& init();
    // Sharing itself is the SDK's; nothing to do here.
    void share() {}

    [[nodiscard]] bool listening() const { return listening_; }

private:
    bool listening_ = false;
};

}  // namespace core
