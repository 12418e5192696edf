#pragma once
// The core's socket client (`sockets`): made at start-up, never connected by this app.
namespace core {

class QYSocket {
public:
    // Empty queue, not self-closed; no connection is opened.
    void init();

    [[nodiscard]] bool connected() const { return false; }
    [[nodiscard]] bool isSelfClose() const { return isSelfClose_; }

private:
    int repeatCount_ = 0;
    bool isSelfClose_ = false;
};

}  // namespace core
