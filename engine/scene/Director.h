#pragma once
// Runs one scene at a time. replaceScene takes effect at the next frame: the new scene has been
// built by then; the old scene's exit runs, then the new scene's enter. When that frame ends and
// the old scene is destroyed, the textures and sprite frames that no live node holds are released;
// every other frame trims the unused textures to the cache's budget.
//
//   Director::instance().runWithScene(MyScene::create());
//   Director::instance().tick(1.f / 60);
#include <memory>
#include <vector>

#include "engine/base/Module.h"
#include "engine/render/Types.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Node;
class Scene;
class Renderer;

class Director : public Module<Director> {
public:
    static std::unique_ptr<Director> createDefault() { return std::make_unique<Director>(); }
    Director();
    ~Director();

    // Makes the scene run at once (the first scene).
    void runWithScene(std::unique_ptr<Scene> scene);
    void replaceScene(std::unique_ptr<Scene> scene);
    [[nodiscard]] Scene* getRunningScene() const { return running_.get(); }
    [[nodiscard]] bool hasPendingScene() const { return pending_ != nullptr; }
    // The pending scene switch now (old exit, new enter); tick() starts with it too. The main
    // loop runs it before the network is polled, so replies meet the scene that will show them.
    void applyPendingScene();

    // One frame of logic: the pending scene switch, the global timers, every running node's
    // update and actions, then the destruction of what was removed during the frame.
    void tick(float dt);
    void drawScene(Renderer& renderer, Color4B clear = {0, 0, 0, 255});

    [[nodiscard]] Scheduler& getScheduler() { return scheduler_; }
    [[nodiscard]] Size getWinSize() const;
    [[nodiscard]] double getTotalTime() const { return totalTime_; }
    [[nodiscard]] unsigned long getFrames() const { return frames_; }
    // True while tick() runs: what starts now waits for the next frame's step.
    [[nodiscard]] bool isTicking() const { return ticking_; }

    // Removed nodes wait here until the frame ends.
    void deferDelete(std::unique_ptr<Node> node);
    void purgeRemoved();

    void end() { ended_ = true; }
    [[nodiscard]] bool hasEnded() const { return ended_; }
    // Ends the running scene and drops every timer (tests and a full restart).
    void shutdown();

private:
    void releaseUnusedImages();

    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> pending_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<Node>> removed_;
    std::vector<Node*> stepList_;
    double totalTime_ = 0;
    unsigned long frames_ = 0;
    bool ended_ = false;
    bool ticking_ = false;
    bool sceneReplaced_ = false;
};

}  // namespace engine
