#pragma once
// The phones' first scene: the logo clip, then the start clip, full screen on white; when the
// start clip ends the title scene follows. In host mode only the start clip plays. On iOS a touch
// during the start clip skips to the title. A plain scene: no exit alert, no music.
//
// A paused event during the logo clip plays on at once (it cannot be skipped); during the start
// clip it ends the scene. The pause this scene asks for itself on going to the background is not
// such an event: it is passed over, so leaving the app never skips or restarts a clip.
//
//   engine::Director::instance().replaceScene(std::make_unique<PimMovie>());
#include <string>

#include "engine/scene/Scene.h"
#include "engine/video/VideoView.h"

namespace pim {

class PimMovie : public engine::Scene {
public:
    static constexpr const char* kName = "PimMovie";
    static constexpr const char* kLogoClip = "music/logoani.mp4";
    static constexpr const char* kStartClip = "music/startmovie.mp4";
    static constexpr int kVideoZOrder = 99;
    static constexpr int kTouchZOrder = 9999;

    PimMovie();

    void onEnter() override;
    void onExit() override;

    // Resolved full path in host mode and on iOS; "res/" + name otherwise.
    [[nodiscard]] static std::string getMP4FileName(const std::string& name);
    void Moveie2();
    void onTouch(const std::string& event, float x, float y);
    void _onEnterBackground();
    void _onEnterForeground();

    [[nodiscard]] engine::VideoView* getVideoPlayer() const { return videoPlayer_; }
    [[nodiscard]] engine::Node* getTouchView() const { return view_; }
    [[nodiscard]] bool isOnMoveie2() const { return OnMoveie2_; }

private:
    void onVideoEvent(engine::VideoView::Event event);
    void toTitle();
    void setTouchFlags();

    engine::VideoView* videoPlayer_ = nullptr;
    engine::Node* view_ = nullptr;
    bool OnMoveie2_ = false;
    int ownPauses_ = 0;  // background pauses whose paused events are still to come
    bool leaving_ = false;
};

}  // namespace pim
