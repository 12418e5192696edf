#pragma once
// A ready-made intro scene (module "BaseStartMovieScene"): it plays a first and a second clip,
// one after the other, then replaces itself by a new scene of the module `overScene` (whose
// value is a scene factory). On Android it hands the clips to the app's own video class through
// the native bridge and only shows a light-blue background; elsewhere, and under a host whose
// script version is below 8, it plays them in a video view inside the scene, where a tap skips
// the second clip (the first cannot be skipped or paused). In host mode with a game server id
// only the second clip plays.
//
//   core::G().modules.registerModule("game.Title", [] { return std::any(SceneFactory(makeTitle)); });
//   engine::Director::instance().replaceScene(
//       std::make_unique<core::BSMScene>("music/logo.mp4", "music/intro.mp4", "game.Title"));
#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/video/VideoView.h"

namespace engine {
class Layer;
}

namespace core {

class BSMScene : public engine::Scene {
public:
    static constexpr const char* kName = "BSMScene";
    static constexpr int kVideoZOrder = 99;
    static constexpr int kTouchZOrder = 9999;
    static constexpr double kBridgeVersion = 8;  // host script version from which the bridge plays
    static constexpr engine::Color4B kInSceneColor{255, 255, 255, 255};
    static constexpr engine::Color4B kBridgeColor{95, 205, 240, 255};

    BSMScene(std::string movie1, std::string movie2, std::string overScene);

    // The path to hand to a player: the full path when the search paths find the file (inside
    // the Android package, "res/" + the name), else the name unchanged.
    [[nodiscard]] std::string getVideoPath(const std::string& fileName) const;

    void onEnter() override;
    void onExit() override;

    // One clip through the Android class; its end starts the second clip, or the next scene.
    void android_play(const std::string& path, bool second);
    void ios_play();
    void Moveie2();
    // The start of a touch on the in-scene path.
    void onTouch();
    void _onEnterForeground();
    void _onEnterBackground();

    [[nodiscard]] bool isInScenePath() const { return inScene_; }
    [[nodiscard]] bool isOnMoveie2() const { return OnMoveie2; }
    [[nodiscard]] engine::VideoView* getVideoPlayer() const { return videoPlayer; }
    [[nodiscard]] engine::Layer* getView() const { return view; }

private:
    [[nodiscard]] static bool chooseInScenePath();
    [[nodiscard]] static bool secondOnly();
    void onVideoEvent(engine::VideoView::Event event);
    void stopAndLeave();
    void openOverScene();

    std::string movie1;
    std::string movie2;
    std::string overScene;
    engine::VideoView* videoPlayer = nullptr;
    engine::Layer* view = nullptr;
    bool OnMoveie2 = false;
    bool inScene_ = false;
    int ownPauses_ = 0;  // pause events that our background pause will bring
    bool leaving_ = false;
};

}  // namespace core
