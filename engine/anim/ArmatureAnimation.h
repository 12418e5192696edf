#pragma once
// Plays the movements of one armature on the virtual time it is given. Movement events (start 0,
// complete 1, loop complete 2) are queued as they happen and handed to the handler at the end of
// the next update, each inside the engine's guard; a handler may play, stop or even destroy the
// armature, and events queued after that are dropped.
//
//   armature->getAnimation()->setMovementEventCallFunc(onEvent);
//   armature->getAnimation()->play("Animation1");
//   armature->getAnimation()->gotoAndPlay(40);
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/MovementData.h"
#include "engine/anim/MovementEventType.h"

namespace engine {

class Armature;

class ArmatureAnimation {
public:
    static constexpr float kFramesPerSecond = 60;
    using MovementEventCallback = std::function<void(Armature*, int type, const std::string& movementId)>;

    // `data` may be null (an armature without movements); `owner` is what handlers receive.
    ArmatureAnimation(const AnimationData* data, Armature* owner);

    // `loop`: -1 as the movement says, 0 once, above 0 looping. `durationTo` is accepted for the
    // editor's interface; a new movement starts from its first frame at once.
    void play(const std::string& movementName, int durationTo = -1, int loop = -1);
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    // Jumps within the current movement and plays on from there; no start event.
    void gotoAndPlay(int frameIndex);
    void gotoAndPause(int frameIndex);
    // Stops where it is: the pose stays.
    void stop();
    void pause();
    void resume();
    void setSpeedScale(float scale);
    void setMovementEventCallFunc(MovementEventCallback callback) { callback_ = std::move(callback); }

    void update(float dt);

    [[nodiscard]] float getSpeedScale() const { return speedScale_; }
    [[nodiscard]] bool isPlaying() const { return playing_ && !paused_; }
    [[nodiscard]] bool isPaused() const { return paused_; }
    [[nodiscard]] bool isComplete() const { return complete_; }
    [[nodiscard]] const std::string& getCurrentMovementID() const { return movementId_; }
    [[nodiscard]] const MovementData* currentMovement() const { return movement_; }
    [[nodiscard]] float currentFrame() const { return frame_; }
    [[nodiscard]] int getCurrentFrameIndex() const { return static_cast<int>(frame_); }
    [[nodiscard]] int getMovementCount() const;
    [[nodiscard]] bool hasMovement(const std::string& movementName) const;

private:
    struct Event {
        MovementEventType type;
        std::string movementId;
    };
    void queue(MovementEventType type) { events_.push_back({type, movementId_}); }
    void advance(float dt);
    void dispatch();

    const AnimationData* data_;
    Armature* owner_;
    const MovementData* movement_ = nullptr;
    std::string movementId_;
    float frame_ = 0;
    float speedScale_ = 1;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool complete_ = false;
    std::vector<Event> events_;
    MovementEventCallback callback_;
    std::shared_ptr<char> life_ = std::make_shared<char>();  // expires with this object
};

}  // namespace engine
