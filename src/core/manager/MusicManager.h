#pragma once
// The core's music player (`musicManager`) for the host's other games: music and effects under
// the core's own switches and volumes in `sysData` of `userData`. The same music is never
// restarted; on the desktop (`IS_PC`) `playMusic` only remembers the name.
//
//   core::G().musicManager->playMusic("music/bg.mp3", true);
//   core::G().musicManager->playEffect("music/click.mp3", false);
//   core::G().musicManager->stopMusic();
#include <string>

namespace core {

class MusicManager {
public:
    // Forgets the music last started.
    MusicManager& init();

    void playMusic(const std::string& name, bool isloop);
    // Plays at 0.8 whatever the switches say, also on the desktop.
    void playFMAudio(const std::string& name, bool isloop);
    void playEffect(const std::string& name, bool isloop);
    void stopMusic();
    void stopEffects();

    // The music last started through playMusic ("" when none).
    [[nodiscard]] const std::string& pmusic() const { return pmusic_; }

private:
    std::string pmusic_;
};

}  // namespace core
