#pragma once
// The game's audio front: every sound of the game goes through it, gated by the player's two
// switches. A gated call does nothing at all while its switch is off (nothing starts later).
//
//   PimMusic music([&] { return &player; });
//   music.playEffect("music/sound_cat.mp3", false);
//   music.playBgMusic("music/mapmusic.mp3");
#include <functional>
#include <string>

namespace pim {

class PimPlayer;

class PimMusic {
public:
    // Where the switches are read; a missing player keeps every gate shut.
    using PlayerSource = std::function<const PimPlayer*()>;
    explicit PimMusic(PlayerSource player);

    void playMusic(const std::string& name, bool isloop);
    void playSpeak(const std::string& name, bool isLoop);
    void playEffect(const std::string& name, bool isloop);
    void stopMusic();
    void stopSounds();
    void pauseMusic();
    void resumeMusic();
    void initMainScene();
    // Stops the music; off the title scene plays the map music whatever `name` says; on the
    // title scene plays `name` when one is given.
    void playBgMusic(const std::string& name = {});

    [[nodiscard]] bool musicOn() const;
    [[nodiscard]] bool soundsOn() const;

private:
    PlayerSource player_;
};

}  // namespace pim
