#pragma once
// A video view: plays a clip over its content rectangle, stretched or keeping its aspect, on the
// director's time. Events reach the listener on the next frame: playing 0, paused 1, stopped 2,
// completed 3. A clip that cannot be played logs a line and reports completed.
//
//   auto v = VideoView::create();
//   v->setFileName("res/music/logoani.mp4");
//   v->addEventListener([](VideoView*, VideoView::Event e) { ... });
//   v->play();
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {

class Texture;
class VideoDecoder;

class VideoView : public Node {
public:
    enum class Event { Playing = 0, Paused = 1, Stopped = 2, Completed = 3 };
    using Listener = std::function<void(VideoView*, Event)>;

    static std::unique_ptr<VideoView> create() { return std::make_unique<VideoView>(); }
    VideoView();
    ~VideoView() override;

    // An absolute path, a path under the default root ("res/…"), or a resource name.
    void setFileName(const std::string& name);
    [[nodiscard]] const std::string& getFileName() const { return fileName_; }
    void setKeepAspectRatioEnabled(bool keep) { keepAspect_ = keep; }
    void addEventListener(Listener listener) { listener_ = std::move(listener); }

    void play();  // from the start, or on from a pause
    void pause();
    void stop();
    [[nodiscard]] bool isPlaying() const { return state_ == State::Playing; }
    [[nodiscard]] double currentTime() const { return time_; }
    // The pixel size frames are converted to and held at: the drawn size, at most the clip's own.
    [[nodiscard]] std::pair<int, int> frameSize() const;

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) override;

private:
    enum class State { Idle, Playing, Paused, Stopped, Completed };
    void emit(Event e);
    void upload();
    std::string resolve(const std::string& name) const;
    // The pixel size the clip is drawn at now, at most the target's: frames need be no larger.
    [[nodiscard]] std::pair<int, int> drawnPixelSize() const;
    [[nodiscard]] double lastFrameEnd(double shown) const;

    std::string fileName_;
    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<Texture> texture_;
    std::deque<Event> events_;
    Listener listener_;
    State state_ = State::Idle;
    double time_ = 0;
    double endTime_ = -1;             // known once the last frame has been decoded
    double frameLength_ = 1.0 / 25;   // the time between the last two frames
    std::pair<int, int> wantedSize_;  // the drawn size found by the last draw
    bool keepAspect_ = false;
    bool frameReady_ = false;
};

}  // namespace engine
