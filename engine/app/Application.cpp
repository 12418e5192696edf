#include "engine/app/Application.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace fs = std::filesystem;

namespace engine {

Application::Application(AppOptions options) : options_(std::move(options)) {}

Application::~Application() {
    shutdown();
    if (sdlInited_)
        SDL_Quit();
}

void Application::shutdown() {
    if (shutDown_)
        return;
    shutDown_ = true;
    auto& director = Director::instance();
    // The scene's exit still finds every service it leaves (the bus, the keys).
    director.shutdown();
    for (auto step = shutdownSteps_.rbegin(); step != shutdownSteps_.rend(); ++step)
        guarded(*step);
    shutdownSteps_.clear();
    // Whatever the steps scheduled or removed on their way out.
    director.shutdown();
    Audio::reset();
}

bool Application::init() {
    const Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER | (options_.headless ? 0 : SDL_INIT_VIDEO);
    if (SDL_Init(flags) != 0) {
        logError(std::string("SDL start failed: ") + SDL_GetError());
        return false;
    }
    sdlInited_ = true;

    auto& files = FileUtils::instance();
    if (!options_.resDir.empty()) {
        fs::path res = fs::absolute(options_.resDir).lexically_normal();
        if (res.filename().empty())
            res = res.parent_path();
        if (res.filename() != "res") {
            logError("the resource root must be a folder named res: " + res.string());
            return false;
        }
        if (!fs::is_directory(res))
            logError("resource root missing: " + res.string());
        files.setDefaultRoot(res.parent_path().string());
    }
    if (!options_.dataDir.empty()) {
        std::error_code ec;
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
    SDL_Window* window = renderer->window();
    Renderer::install(std::move(renderer));

    auto& device = Device::instance();
    device.setHeadless(options_.headless);
    device.setAlertWindow(window);
    if (!options_.platform.empty())
        device.setPlatformName(options_.platform);
    device.setHeadlessSeed(options_.seed);
    device.seedRandom();

    // Headless runs keep the recording audio that is installed by default.
    if (!options_.headless)
        Audio::install(std::make_unique<SdlAudio>());
    return true;
}

int Application::run(const std::function<void()>& start) {
    guarded(start);
    auto& director = Director::instance();
    if (options_.headless) {
        for (int i = 0; i < options_.headlessFrames && !director.hasEnded(); ++i)
            frame();
        return 0;
    }
    Uint64 last = SDL_GetPerformanceCounter();
    while (!director.hasEnded()) {
        if (!pumpWindowEvents())
            break;
        const Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
        last = now;
        frame(std::clamp(dt, 0.0f, 0.1f));
        if (background_)
            SDL_Delay(50);
    }
    return 0;
}

void Application::frame(float dt) {
    for (auto& s : services_)
        guarded([&] { s(dt); });
    auto& director = Director::instance();
    director.tick(dt);
    // Headless frames are drawn only when a screenshot asks for one.
    if (!options_.headless && !background_)
        director.drawScene(Renderer::instance());
}

bool Application::screenshot(const std::string& path) {
    auto& renderer = Renderer::instance();
    Director::instance().drawScene(renderer);
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    return renderer.screenshot(path);
}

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

Vec2 Application::toDesign(int px, int py) const {
    const auto& r = Renderer::instance();
    // Mouse coordinates are in window points; the renderer may have more pixels (high DPI).
    int ww = 0, wh = 0;
    SDL_GetWindowSize(r.window(), &ww, &wh);
    const float sx = ww > 0 ? static_cast<float>(r.pixelWidth()) / ww : 1.f;
    const float sy = wh > 0 ? static_cast<float>(r.pixelHeight()) / wh : 1.f;
    const float k = r.pixelsPerUnit();
    return {px * sx / k, Renderer::kDesignHeight - py * sy / k};
}

bool Application::pumpWindowEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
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
    return true;
}

}  // namespace engine
