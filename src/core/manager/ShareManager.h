#pragma once
// The share listener: loaded at start-up; its init, which would listen to the channel SDK's
// share results, is not called by this app.
namespace core {

class ShareManager {
public:
    [[nodiscard]] bool listening() const { return false; }
};

}  // namespace core
