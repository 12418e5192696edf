#pragma once
// The core's music player (`musicManager`): made at start-up without its init; the game has
// an audio front of its own, so only the stop at a small game's start reaches it.
#include <string>

namespace core {

class MusicManager {
public:
    void init() { pmusic_.clear(); }
    [[nodiscard]] const std::string& pmusic() const { return pmusic_; }

private:
    std::string pmusic_;
};

}  // namespace core
