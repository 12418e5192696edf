/*
 * Starts the platform and the engine's services, drives the frame loop and takes everything down
 * again in a fixed order. init() must succeed before run(); each round of run() pumps events,
 * applies a pending scene, steps the services and the director, and draws when there is a visible
 * window. Headless runs use fixed steps and do not pace themselves, while windowed runs measure
 * real time and sleep between frames. The flags for SDL, rendering and shutdown record how far the
 * start got, so shutdown() also works after an init() that failed halfway.
 */
#include "engine/app/Application.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/anim/ArmatureDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/FontCache.h"
#include "engine/scene/Scene.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

double nowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// A resource folder that is there and not empty.
bool holdsFiles(const fs::path& folder) {
    std::error_code ec;
    // The error code keeps a missing or unreadable folder from throwing; the iterator then equals
    // the end one and the answer is false.
    return fs::is_directory(folder, ec) && fs::directory_iterator(folder, ec) != fs::directory_iterator();
}

// The renderer says its present waits for the display's vertical sync.
bool presentWaits(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

// SDL falls back to these video drivers when no display answers; they show nothing to anybody.
bool showsNothing(const char* driver) {
    const std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

// A video driver named on purpose (SDL_VIDEODRIVER) is honoured, whichever it is.
bool videoDriverNamed() {
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return named && *named;
}

const char* const kNoDisplay =
    "no display: no window can be shown here (no X or Wayland display answers); run with --headless, "
    "or name a video driver in SDL_VIDEODRIVER";

// The refresh rate of the display the window is on; 0 when neither SDL call knows it.
int refreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    // The display's current mode is asked first, and the window's own mode only when that gives no
    // positive rate. The max keeps a negative rate from reaching the caller.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return SDL_GetWindowDisplayMode(window, &mode) == 0 ? std::max(mode.refresh_rate, 0) : 0;
}

}  // namespace

Application::Application(AppOptions options) : options_(std::move(options)) {}

Application::~Application() {
    shutdown();
}

// Runs once, however often it is called; the destructor calls it too, so an earlier explicit call
// is fine.
void Application::shutdown() {
    if (shutDown_)
        return;
    shutDown_ = true;
    auto& director = Director::instance();
    // The scene's exit still finds every service it leaves (the bus, the keys).
    director.shutdown();
    // Steps run in reverse order of registration, so what was set up last, and may lean on earlier
    // things, goes first.
    for (auto step = shutdownSteps_.rbegin(); step != shutdownSteps_.rend(); ++step)
        guarded(*step);
    shutdownSteps_.clear();
    // Whatever the steps scheduled or removed on their way out.
    director.shutdown();
    Audio::reset();
    // False when init() failed before a renderer was installed; there is then nothing to release.
    if (rendering_)
        releaseRendering();
    // SDL goes last, since the audio, fonts and renderer released above still need it.
    if (sdlInited_) {
        SDL_Quit();
        sdlInited_ = false;
    }
}

void Application::releaseRendering() {
    rendering_ = false;
    // Every picture and font goes while the renderer that made it and SDL's video still live;
    // left to static destruction, they would be freed after the driver was unloaded.
    ArmatureDataManager::reset();
    SpriteFrameCache::reset();
    TextureCache::reset();
    FontCache::reset();
    // Fonts must be closed before SDL_ttf quits, so this follows the font cache's reset.
    if (TTF_WasInit())
        TTF_Quit();
    // init() gave the device the renderer's window, so the device drops that pointer before the
    // renderer goes.
    if (Device::installed())
        Device::instance().setAlertWindow(nullptr);
    Renderer::reset();
}

// Brings things up in order of need: SDL, then folders, renderer, device and audio. On false the
// reason is in the log for SDL and folder failures, and what had already started is left for
// shutdown() to undo.
bool Application::init() {
    const Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER | (options_.headless ? 0 : SDL_INIT_VIDEO);
    const bool windowed = !options_.headless;
    if (SDL_Init(flags) != 0) {
        logError(windowed && !videoDriverNamed() ? std::string(kNoDisplay) + " (" + SDL_GetError() + ")"
                                                 : std::string("SDL start failed: ") + SDL_GetError());
        return false;
    }
    // Set at once, so that shutdown() still calls SDL_Quit when a later check returns false.
    sdlInited_ = true;
    // Without a display SDL would open a window that nobody sees, and run until it is killed.
    if (windowed && !videoDriverNamed() && showsNothing(SDL_GetCurrentVideoDriver())) {
        logError(kNoDisplay);
        return false;
    }

    auto& files = FileUtils::instance();
    if (!options_.resDir.empty()) {
        fs::path res = fs::absolute(options_.resDir).lexically_normal();
        // A trailing slash leaves an empty last part: "out/res/" has no filename, and its parent
        // path is "out/res". Without this step the name check below would refuse it.
        if (res.filename().empty())
            res = res.parent_path();
        if (res.filename() != "res") {
            logError("the resource root must be a folder named res: " + res.string());
            return false;
        }
        if (!fs::is_directory(res)) {
            logError("the resource root does not exist: " + res.string());
            return false;
        }
        for (const auto& folder : options_.requiredResFolders) {
            if (!holdsFiles(res / folder)) {
                logError("the resource root has no " + folder + "/ with files in it: " + res.string());
                return false;
            }
        }
        // The root handed over is the folder that contains res: for "/game/res" it is "/game".
        files.setDefaultRoot(res.parent_path().string());
    }
    if (!options_.dataDir.empty()) {
        std::error_code ec;
        // Emptying happens only for a folder named in dataDir; freshData by itself removes
        // nothing. It must come before create_directories, which makes the folder anew.
        if (options_.freshData)
            fs::remove_all(options_.dataDir, ec);
        fs::create_directories(options_.dataDir, ec);
        files.setWritablePath(fs::absolute(options_.dataDir).string());
    }

    std::unique_ptr<Renderer> renderer;
    if (options_.headless) {
        renderer = Renderer::createOffscreen(options_.width, options_.height);
    } else {
        renderer = Renderer::createWindow("Pimberly", options_.width, options_.height);
        if (!renderer)
            logError("no window could be opened; try --headless");
    }
    if (!renderer)
        return false;
    // Everything that needs this renderer's handles is read before it is moved into install()
    // below; the local pointer is empty afterwards.
    SDL_Window* window = renderer->window();
    if (window) {
        const bool vsync = presentWaits(renderer->sdl());
        const int hz = refreshRate(window);
        // The pacer exists only when there is a window, and pace() relies on that to do nothing
        // otherwise.
        pacer_.emplace(vsync, hz);
        char line[120];
        if (hz > 0)
            std::snprintf(line, sizeof line, "window: vsync %s, the display refreshes at %d Hz",
                          vsync ? "on" : "off", hz);
        else
            std::snprintf(line, sizeof line, "window: vsync %s, the display's rate unknown, taken as 60 Hz",
                          vsync ? "on" : "off");
        logInfo(line);
    }
    Renderer::install(std::move(renderer));
    rendering_ = true;

    auto& device = Device::instance();
    device.setHeadless(options_.headless);
    device.setAlertWindow(window);
    if (!options_.platform.empty())
        device.setPlatformName(options_.platform);
    // The seed has to be set before seedRandom() so that a headless run with the same seed can
    // repeat its random numbers.
    device.setHeadlessSeed(options_.seed);
    device.seedRandom();

    // Headless runs keep the recording audio that is installed by default.
    if (!options_.headless)
        Audio::install(std::make_unique<SdlAudio>());
    return true;
}

// Runs the start function once, then loops until the director has ended or a counted run has used
// up its frames. With the default 600 frames at 1/60 s, a headless run covers 10 s of game time
// however fast it executes.
int Application::run(const std::function<void()>& start) {
    guarded(start);
    auto& director = Director::instance();
    // Headless runs always count their frames; a window only when --frames asked it to.
    const bool counted = options_.headless || options_.framesGiven;
    const double begun = nowSeconds();
    double last = begun;
    for (int n = 0; !director.hasEnded() && (!counted || n < options_.headlessFrames); ++n) {
        const double now = nowSeconds();
        // A long stall must not become one huge step: after a 2 s pause the game advances 0.1 s.
        // Headless runs ignore the clock, so their steps do not depend on the machine's speed.
        frame(options_.headless ? kStep : std::clamp(static_cast<float>(now - last), 0.0f, 0.1f));
        last = now;
        if (!options_.headless)
            pace(now);
    }
    if (!options_.headless) {
        const double spent = nowSeconds() - begun;
        char line[160];
        // drawn_ leaves out the rounds spent in the background, so time spent minimized lowers the
        // average shown.
        std::snprintf(line, sizeof line, "window: %d frames drawn in %.2f s, %.1f a second", drawn_, spent,
                      spent > 0 ? drawn_ / spent : 0.0);
        logInfo(line);
    }
    return 0;
}

// Input comes first so that this frame already reacts to it. A pending scene is swapped in before
// the services and the tick, so the new scene gets this frame's step and drawing.
void Application::frame(float dt) {
    pumpEvents();
    auto& director = Director::instance();
    director.applyPendingScene();
    for (auto& s : services_)
        guarded([&] { s(dt); });
    director.tick(dt);
    // Headless frames are drawn only when a screenshot asks for one.
    if (!options_.headless && !background_) {
        director.drawScene(Renderer::instance());
        ++drawn_;
    }
}

// Limits how fast the windowed loop turns. In the background nothing is drawn, so no present can
// hold the loop back; the 50 ms delay keeps it to about 20 rounds a second.
void Application::pace(double frameStart) {
    if (background_) {
        SDL_Delay(50);
        return;
    }
    if (!pacer_)
        return;
    const double end = nowSeconds();
    // The pacer gets the frame's start and end and answers in seconds; zero or less means going
    // straight on.
    const double wait = pacer_->afterFrame(frameStart, end);
    if (wait > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

bool Application::screenshot(const std::string& path) {
    auto& renderer = Renderer::instance();
    // Draws first because headless frames are otherwise not drawn, so the picture shows the scene
    // as it stands now. This drawing is not counted in drawn_.
    Director::instance().drawScene(renderer);
    std::error_code ec;
    // A failure to make the folder is not reported here; it shows in the result of the renderer's
    // own screenshot call.
    fs::create_directories(fs::path(path).parent_path(), ec);
    return renderer.screenshot(path);
}

// Minimizing and the system's background event both lead here, so the flag lets the lifecycle
// handler hear of each change once. It is set before the handler runs, so a nested call returns at
// once.
void Application::enterBackground() {
    if (background_)
        return;
    background_ = true;
    if (lifecycle_)
        guarded([&] { lifecycle_(true); });
}

void Application::enterForeground() {
    if (!background_)
        return;
    background_ = false;
    if (lifecycle_)
        guarded([&] { lifecycle_(false); });
}

void Application::touchBegan(Vec2 p) {
    // Only the start of a touch is given the running scene; moves and the end go to touches_ with
    // the point alone.
    touches_.touchBegan(Director::instance().getRunningScene(), p);
}
void Application::touchMoved(Vec2 p) {
    touches_.touchMoved(p);
}
void Application::touchEnded(Vec2 p) {
    touches_.touchEnded(p);
}
void Application::key(const std::string& name) {
    KeyDispatcher::instance().keyReleased(name);
}

// Converts a mouse position in window points, y down, to design units, y up. With a window 1024
// points wide, 2048 pixels and 2 pixels per unit, px 100 becomes 100 * 2 / 2 = 100. The top edge,
// py 0, maps to kDesignHeight.
Vec2 Application::toDesign(int px, int py) const {
    const auto& r = Renderer::instance();
    // Mouse coordinates are in window points; the renderer may have more pixels (high DPI).
    int ww = 0, wh = 0;
    SDL_GetWindowSize(r.window(), &ww, &wh);
    // A window that reports no size gets a factor of 1, which avoids dividing by zero.
    const float sx = ww > 0 ? static_cast<float>(r.pixelWidth()) / ww : 1.f;
    const float sy = wh > 0 ? static_cast<float>(r.pixelHeight()) / wh : 1.f;
    const float k = r.pixelsPerUnit();
    return {px * sx / k, Renderer::kDesignHeight - py * sy / k};
}

void Application::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:  // the window's close button, or an interrupt
                // run() looks at hasEnded() before the next round, so the current frame still
                // finishes its services and tick.
                Director::instance().end();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    // Remembers that a press was seen, so that moves without a held button and
                    // stray releases do not reach the touch code.
                    mouseDown_ = true;
                    touchBegan(toDesign(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown_)
                    touchMoved(toDesign(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    touchEnded(toDesign(e.button.x, e.button.y));
                }
                break;
            case SDL_KEYUP:
                // Escape stands in for the back key on a desktop; both act on release, not on
                // press.
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    key("back");
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    enterBackground();
                if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                    enterForeground();
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int w = 0, h = 0;
                    // The renderer's output size is asked for because the event carries window
                    // points, which can be fewer than the pixels on a high-DPI display.
                    SDL_GetRendererOutputSize(Renderer::instance().sdl(), &w, &h);
                    Renderer::instance().resize(w, h);
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                enterBackground();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                enterForeground();
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
