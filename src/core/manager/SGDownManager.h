#pragma once
// The small-game downloader (`sgdownManager`): made at start-up; this app downloads nothing.
namespace core {

class SGDownManager {
public:
    [[nodiscard]] bool downloading() const { return false; }
};

}  // namespace core
