#pragma once
// The main loop on one thread: a window through SDL2, or headless with an offscreen surface and
// fixed 1/60 s steps. Every frame runs the same steps in both modes: input (the window's
// events), the pending scene switch, the frame services (network polling), the director's tick
// (timers, updates, actions, removal), drawing. A window is held to 60 frames a second when its
// present does not wait for the display, and logs at its end how many frames it drew.
//
//   engine::Application app(options);
//   if (!app.init()) return 1;
//   return app.run([] { Director::instance().runWithScene(MyScene::create()); });
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/app/FramePacer.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Types.h"

namespace engine {

class Application {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    explicit Application(AppOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Installs the services for window or headless mode; false (with a log line) on failure.
    bool init();
    // Runs start() once, then frames until the director ends, the window closes or the frames
    // asked for (--frames) have run. Returns the process exit code.
    int run(const std::function<void()>& start);

    // Background and foreground notifications (window minimised/restored, or a scenario step).
    void setLifecycleHandler(std::function<void(bool background)> handler) {
        lifecycle_ = std::move(handler);
    }
    void enterBackground();
    void enterForeground();
    [[nodiscard]] bool inBackground() const { return background_; }

    // Something that must run every frame before the director (network polling).
    void addFrameService(std::function<void(float dt)> fn) { services_.push_back(std::move(fn)); }

    // Something to take down at the end (the game's services), last added first. Steps run
    // after the running scene has left and while the director and its scheduler still live.
    void addShutdownStep(std::function<void()> step) { shutdownSteps_.push_back(std::move(step)); }
    // Ends in one order: the running scene leaves, the shutdown steps run, then the director's
    // timers and the audio go, then every texture, font and cached picture, then the renderer
    // and SDL. Runs once; the destructor calls it when nobody did.
    void shutdown();

    // One frame, the steps in the loop's order (scenario runner, tests). Points are in design units.
    void frame(float dt = kStep);
    void touchBegan(Vec2 p);
    void touchMoved(Vec2 p);
    void touchEnded(Vec2 p);
    void key(const std::string& name);
    bool screenshot(const std::string& path);

    [[nodiscard]] const AppOptions& options() const { return options_; }
    [[nodiscard]] bool isHeadless() const { return options_.headless; }

private:
    void pumpEvents();             // input; a request to quit ends the director
    void pace(double frameStart);  // a window's wait before its next frame
    Vec2 toDesign(int px, int py) const;
    void releaseRendering();  // the caches, the fonts and the renderer that init installed

    AppOptions options_;
    TouchDispatcher touches_;
    std::function<void(bool)> lifecycle_;
    std::vector<std::function<void(float)>> services_;
    std::vector<std::function<void()>> shutdownSteps_;
    bool shutDown_ = false;
    std::optional<FramePacer> pacer_;  // a window's
    bool background_ = false;
    bool mouseDown_ = false;
    bool sdlInited_ = false;
    bool rendering_ = false;  // init installed the renderer
    int drawn_ = 0;           // frames a window drew
};

}  // namespace engine
