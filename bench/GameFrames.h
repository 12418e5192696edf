#pragma once
// A screen of the game, reached headless by a journey of tests/scenarios/ (run up to one of its
// shots), whose frames are then timed against the same SDL calls replayed on SDL alone.
//
// The engine's frame is a step of the director and a drawing of the scene; the renderer records
// the SDL calls it makes. The raw frame replays that recording: a copy per quad
// (SDL_RenderCopyF, or CopyExF when turned or mirrored) with the tint as the texture's mods,
// triangles only for the shapes that are not rectangles, and SDL's own batching. The recording
// itself counts on the engine's side, so the ratio errs against the engine.
//
//   GameFrames map("map_scroll_keeps_offset.txt", "01_scrolled", GameFrames::Target::Software);
//   if (map.ready()) measureRatio(state, map, 1.3);
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/MyApp.h"
#include "core/global/Globals.h"
#include "core/init.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/render/DrawRecording.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/scene/Director.h"
#include "engine/scene/FontCache.h"
#include "pimberly/init.h"

namespace bench {

inline constexpr float kStep = 1.0f / 60;

// Replays recorded calls on `r` as a hand-written SDL program would make them.
inline void replay(SDL_Renderer* r, const engine::DrawRecording& rec) {
    using K = engine::DrawCall::Kind;
    const auto blendOf = [](engine::BlendMode b) {
        return b == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    };
    for (const engine::DrawCall& c : rec.calls) {
        switch (c.kind) {
            case K::Clear:
                SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderClear(r);
                break;
            case K::Clip:
                SDL_RenderSetClipRect(r, c.clipped ? &c.clip : nullptr);
                break;
            case K::Copy:
            case K::CopyEx:
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                SDL_SetTextureBlendMode(c.texture, blendOf(c.blend));
                if (c.kind == K::Copy)
                    SDL_RenderCopyF(r, c.texture, &c.src, &c.dst);
                else
                    SDL_RenderCopyExF(r, c.texture, &c.src, &c.dst, c.angle, nullptr, c.flip);
                break;
            case K::Fill:
                SDL_SetRenderDrawBlendMode(r, blendOf(c.blend));
                SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(r, &c.dst);
                break;
            case K::Triangles:
                if (c.texture) {
                    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(c.texture, 255);
                    SDL_SetTextureBlendMode(c.texture, blendOf(c.blend));
                } else {
                    SDL_SetRenderDrawBlendMode(r, blendOf(c.blend));
                }
                SDL_RenderGeometry(r, c.texture, rec.vertices.data() + c.first, c.count, nullptr, 0);
                break;
        }
    }
}

// Standard error goes nowhere while it lives (the journey's log lines).
class QuietStderr {
public:
    QuietStderr() : saved_(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(null);
    }
    ~QuietStderr() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

class GameFrames {
public:
    enum class Target { Software, OpenGL };

    GameFrames(const std::string& scenarioFile, const std::string& untilShot, Target target)
        : data_(std::filesystem::temp_directory_path() / ("pim-bench-" + std::to_string(getpid()))) {
        auto loaded = engine::Scenario::load(std::string(PIM_SCENARIOS) + "/" + scenarioFile);
        if (auto* err = std::get_if<std::string>(&loaded)) {
            why_ = *err;
            return;
        }
        // The journey up to the shot, without the pictures.
        engine::Scenario journey;
        bool found = false;
        for (const auto& step : std::get<engine::Scenario>(loaded).steps) {
            if (step.kind == engine::ScenarioStep::Kind::Shot && step.text == untilShot) {
                found = true;
                break;
            }
            if (step.kind != engine::ScenarioStep::Kind::Shot)
                journey.steps.push_back(step);
        }
        if (!found) {
            why_ = scenarioFile + " has no shot " + untilShot;
            return;
        }

        QuietStderr quiet;
        engine::AppOptions options;
        options.headless = true;
        options.resDir = PIM_RES_DIR;
        options.dataDir = data_.string();
        options.freshData = true;
        app_ = std::make_unique<engine::Application>(options);
        if (!app_->init()) {
            why_ = "the game did not start";
            return;
        }
        if (target == Target::OpenGL && !openGlWindow())
            return;
        std::optional<engine::ScenarioRunner> runner(std::in_place, *app_, (data_ / "shots").string());
        core::init(*app_);
        pim::registerGameModules(core::G().modules);
        game_ = std::make_unique<app::MyApp>(app_.get());
        game_->run();
        if (runner->run(journey) != 0) {
            why_ = scenarioFile + " failed before " + untilShot;
            return;
        }
        runner.reset();
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        engine::Renderer::instance().setRecording(&recording_);
        engineFrame();
    }

    ~GameFrames() {
        QuietStderr quiet;
        if (engine::Renderer::installed())
            engine::Renderer::instance().setRecording(nullptr);
        if (app_)
            app_->shutdown();
        game_.reset();
        core::resetGlobals();
        engine::Director::reset();
        engine::ArmatureDataManager::reset();
        engine::SpriteFrameCache::reset();
        engine::TextureCache::reset();
        engine::FontCache::reset();
        engine::Renderer::reset();
        engine::Audio::reset();
        engine::Device::reset();
        engine::FileUtils::reset();
        app_.reset();
        engine::setLogSink({});
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }
    GameFrames(const GameFrames&) = delete;
    GameFrames& operator=(const GameFrames&) = delete;

    [[nodiscard]] bool ready() const { return why_.empty(); }
    // Why the screen could not be reached.
    [[nodiscard]] const std::string& why() const { return why_; }
    [[nodiscard]] const engine::DrawRecording& recording() const { return recording_; }
    // What drew the frames, where it is worth saying (the OpenGL driver).
    [[nodiscard]] const std::string& context() const { return context_; }

    void engineFrame() {
        auto& director = engine::Director::instance();
        director.tick(kStep);
        director.drawScene(engine::Renderer::instance());
        finish();
    }
    // The last engine frame's calls, on SDL alone.
    void rawFrame() {
        SDL_Renderer* r = engine::Renderer::instance().sdl();
        replay(r, recording_);
        if (engine::Renderer::instance().window())
            SDL_RenderPresent(r);
        finish();
    }

private:
    // Waits until the frame's pixels are drawn: a GPU (or Mesa's threads) may still be at work
    // when the present returns. Reading a pixel waits for them.
    static void finish() {
        SDL_Rect one{0, 0, 1, 1};
        std::uint32_t pixel = 0;
        SDL_RenderReadPixels(engine::Renderer::instance().sdl(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }

    // Draws through SDL's OpenGL renderer in a window (an X server, or Xvfb with Mesa), without
    // waiting for the display. Textures are made later, on this renderer.
    bool openGlWindow() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        auto window = engine::Renderer::createWindow("bench", 1024, 768);
        SDL_RendererInfo info{};
        if (!window || SDL_GetRendererInfo(window->sdl(), &info) != 0 || std::string(info.name) != "opengl") {
            why_ = std::string("no OpenGL context: ") +
                   (window ? "renderer " + std::string(info.name) : SDL_GetError());
            return false;
        }
        engine::Renderer::install(std::move(window));
        using GetString = const unsigned char* (*)(unsigned);
        constexpr unsigned kGlRenderer = 0x1F01;
        const auto* glName = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))(kGlRenderer);
        context_ = std::string("SDL video driver ") + SDL_GetCurrentVideoDriver() + ", GL renderer " +
                   (glName ? reinterpret_cast<const char*>(glName) : "unknown");
        return true;
    }

    std::filesystem::path data_;
    std::string why_;
    std::string context_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<app::MyApp> game_;
    engine::DrawRecording recording_;
};

// Engine and raw frames in turn, so that both see the same machine load. The ratio is the
// median engine frame over the median raw frame, so that a stall of the machine in one frame
// does not decide it; it is printed beside its goal.
inline void measureRatio(benchmark::State& state, GameFrames& frames, double goal) {
    if (!frames.ready()) {
        state.SkipWithError(("skipped: " + frames.why()).c_str());
        for (auto _ : state) {
        }
        return;
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> engine, raw;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        frames.engineFrame();
        const auto t1 = Clock::now();
        frames.rawFrame();
        const auto t2 = Clock::now();
        engine.push_back(std::chrono::duration<double>(t1 - t0).count());
        raw.push_back(std::chrono::duration<double>(t2 - t1).count());
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    const double e = median(engine), r = median(raw);
    const double ratio = r > 0 ? e / r : 0;
    state.counters["engine_us"] = e * 1e6;
    state.counters["raw_us"] = r * 1e6;
    state.counters["sdl_calls"] = static_cast<double>(frames.recording().calls.size());
    state.counters["ratio"] = ratio;
    state.counters["goal"] = goal;
    char label[64];
    std::snprintf(label, sizeof label, "ratio %.2f, goal <= %.2f: %s", ratio, goal,
                  ratio <= goal ? "met" : "MISSED");
    state.SetLabel(frames.context().empty() ? std::string(label) : label + ("; " + frames.context()));
}

}  // namespace bench
