/*
 * Passes sound requests on to the engine's audio after reading the player's switches anew for each
 * start. Stopping, pausing and resuming are not gated. Speech goes through the engine's music
 * call, yet it obeys the sounds switch.
 */
#include "pimberly/global/PimMusic.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "pimberly/data/info/PimPlayer.h"

namespace pim {

namespace {
engine::Audio& audio() {
    return engine::Audio::instance();
}
}  // namespace

PimMusic::PimMusic(PlayerSource player) : player_(std::move(player)) {}

// The source is asked on every call, so a replaced or dropped player record takes effect at once.
bool PimMusic::musicOn() const {
    const PimPlayer* p = player_ ? player_() : nullptr;
    return p && p->IsPlayMusic;
}

bool PimMusic::soundsOn() const {
    const PimPlayer* p = player_ ? player_() : nullptr;
    return p && p->IsPlaySounds;
}

void PimMusic::playMusic(const std::string& name, bool isloop) {
    if (musicOn())
        audio().playMusic(name, isloop);
}

void PimMusic::playSpeak(const std::string& name, bool isLoop) {
    if (soundsOn())
        audio().playMusic(name, isLoop);
}

void PimMusic::playEffect(const std::string& name, bool isloop) {
    if (soundsOn())
        audio().playEffect(name, isloop);
}

void PimMusic::stopMusic() {
    audio().stopMusic();
}
void PimMusic::stopSounds() {
    audio().stopAllEffects();
}
void PimMusic::pauseMusic() {
    audio().pauseMusic();
}
void PimMusic::resumeMusic() {
    audio().resumeMusic();
}

void PimMusic::initMainScene() {
    stopMusic();
    playMusic("music/music_background.mp3", true);
}

// The old music stops even when nothing replaces it, as on the title scene with an empty name or
// with the music switch off. Having no running scene counts as being off the title.
void PimMusic::playBgMusic(const std::string& name) {
    stopMusic();
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    const bool onTitle = scene && scene->getName() == "MainScenes";
    if (!onTitle) {
        playMusic("music/mapmusic.mp3", true);
        return;
    }
    if (!name.empty())
        playMusic(name, true);
}

}  // namespace pim
