#pragma once
// A screen of the game, reached headless by a journey of tests/scenarios/ (run up to one of its
// shots, then, for a drag, a touch held and moved to and fro), whose frames are then timed
// against the fastest SDL calls found to give the same pixels (FastestFrame.h).
//
// The engine's frame is a step of the director and a drawing of the scene; the renderer records
// the SDL calls it makes. The raw frame draws the same picture on SDL alone, each call as fast
// as SDL can give its pixels; that the two frames' pixels agree is checked once before timing.
// The recording itself counts on the engine's side, so the ratio errs against the engine.
//
//   GameFrames map(kMapWalking, GameFrames::Target::Software);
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
#include <utility>
#include <variant>
#include <vector>

#include "app/MyApp.h"
#include "bench/FastestFrame.h"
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

// A touch held on the screen and moved to and fro between two points, one move a frame.
struct Drag {
    engine::Vec2 from, to;
    float after = 0;  // seconds of frames between the shot and the touch
};

struct Screen {
    const char* scenario;
    const char* shot;
    std::optional<Drag> drag;
};

inline const Screen kTitle{"title_to_map.txt", "title_done", {}};
inline const Screen kMapWalking{"map_walk_to_door.txt", "02_walking", {}};
// A letter tile held over the word (the scenario's first drag, 1.5 s after its shot).
inline const Screen kSpellingDragging{"study_spell_word.txt", "02_scattered",
                                      Drag{{100, 47}, {395, 242}, 1.5f}};
inline const Screen kCelebration{"study_spell_word.txt", "05_celebration", {}};
// The card fan dragged to and fro.
inline const Screen kCardBookDragging{"card_book.txt", "03_left_arrow_house_1",
                                      Drag{{700, 300}, {600, 300}, 0.5f}};

// Every screen the frame benches time, by the name in theirs.
inline const std::pair<const char*, const Screen*> kScreens[] = {
    {"Title", &kTitle},
    {"MapWalking", &kMapWalking},
    {"SpellingDragging", &kSpellingDragging},
    {"Celebration", &kCelebration},
    {"CardBookDragging", &kCardBookDragging},
};

// A recorded call in a few words, for the bench's label.
inline std::string describe(const engine::DrawCall& c) {
    using K = engine::DrawCall::Kind;
    const char* kinds[] = {"clear", "clip", "copy", "copy-ex", "fill", "triangles"};
    std::string s = kinds[static_cast<int>(c.kind)];
    if (c.kind == K::Copy || c.kind == K::CopyEx || c.kind == K::Fill)
        s += "(" + std::to_string(static_cast<int>(c.dst.w)) + "x" +
             std::to_string(static_cast<int>(c.dst.h)) + ")";
    if (c.kind == K::Triangles)
        s += "(" + std::to_string(c.count) + ")";
    return s;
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
    // Software: SDL's software renderer offscreen, as headless runs draw; SoftwareWindow and
    // OpenGL: a window (an X server, or Xvfb) drawn by that SDL renderer.
    enum class Target { Software, SoftwareWindow, OpenGL };

    GameFrames(const Screen& screen, Target target)
        : data_(std::filesystem::temp_directory_path() / ("pim-bench-" + std::to_string(getpid()))),
          drag_(screen.drag) {
        const std::string scenarioFile = screen.scenario, untilShot = screen.shot;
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
        if (target != Target::Software && !window(target == Target::OpenGL ? "opengl" : "software"))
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
        if (drag_) {
            for (int i = 0; i < static_cast<int>(drag_->after * 60); ++i)
                engineFrame();
            app_->touchBegan(drag_->from);
        }
        auto& renderer = engine::Renderer::instance();
        fastest_ =
            std::make_unique<FastestFrame>(renderer.sdl(), renderer.pixelWidth(), renderer.pixelHeight());
        renderer.setRecording(&recording_);
        engineFrame();
        // The raw frame must draw the engine's picture (where it can be read back after the
        // present: not from OpenGL's back buffer).
        if (target == Target::OpenGL)
            return;
        const auto drawn = renderer.readPixels();
        planRaw();
        rawFrame();
        const auto raw = renderer.readPixels();
        std::size_t differ = 0;
        for (std::size_t i = 0; i < drawn.size() && i < raw.size(); ++i)
            differ += drawn[i] != raw[i];
        if (!fastest_->untaken().empty()) {
            context_ += (context_.empty() ? "" : "; ") + std::to_string(fastest_->untaken().size()) +
                        " calls could go faster:";
            for (const engine::DrawCall& c : fastest_->untaken())
                context_ += " " + describe(c);
        }
        if (differ)
            context_ += (context_.empty() ? "" : "; ") + std::string("raw frame differs in ") +
                        std::to_string(differ) + " bytes";
    }

    ~GameFrames() {
        QuietStderr quiet;
        fastest_.reset();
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
        if (drag_) {
            // To and fro over two seconds.
            const float t = static_cast<float>(frame_++ % 120) / 60;
            const float k = t <= 1 ? t : 2 - t;
            app_->touchMoved(drag_->from + (drag_->to - drag_->from) * k);
        }
        auto& director = engine::Director::instance();
        director.tick(kStep);
        director.drawScene(engine::Renderer::instance());
        finish();
    }
    // Finds the fastest calls for the last engine frame's picture: not part of any frame's time.
    void planRaw() { fastest_->plan(recording_); }
    // The last engine frame's picture, on SDL alone.
    void rawFrame() {
        fastest_->draw();
        if (engine::Renderer::instance().window())
            SDL_RenderPresent(engine::Renderer::instance().sdl());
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

    // Draws through one of SDL's renderers in a window (an X server, or Xvfb with Mesa), without
    // waiting for the display. Textures are made later, on this renderer.
    bool window(const std::string& driver) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver.c_str());
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        auto window = engine::Renderer::createWindow("bench", 1024, 768);
        SDL_RendererInfo info{};
        if (!window || SDL_GetRendererInfo(window->sdl(), &info) != 0 || std::string(info.name) != driver) {
            why_ = "no " + driver +
                   " window: " + (window ? "renderer " + std::string(info.name) : SDL_GetError());
            return false;
        }
        engine::Renderer::install(std::move(window));
        context_ = std::string("SDL video driver ") + SDL_GetCurrentVideoDriver();
        if (driver == "opengl") {
            using GetString = const unsigned char* (*)(unsigned);
            constexpr unsigned kGlRenderer = 0x1F01;
            const auto* glName =
                reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))(kGlRenderer);
            context_ +=
                std::string(", GL renderer ") + (glName ? reinterpret_cast<const char*>(glName) : "unknown");
        }
        return true;
    }

    std::filesystem::path data_;
    std::string why_;
    std::string context_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<app::MyApp> game_;
    engine::DrawRecording recording_;
    std::optional<Drag> drag_;
    int frame_ = 0;
    std::unique_ptr<FastestFrame> fastest_;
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
        frames.planRaw();
        const auto t2 = Clock::now();
        frames.rawFrame();
        const auto t3 = Clock::now();
        engine.push_back(std::chrono::duration<double>(t1 - t0).count());
        raw.push_back(std::chrono::duration<double>(t3 - t2).count());
        state.SetIterationTime(engine.back() + raw.back());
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

// A frame bench of every screen on `target`, named BM_<prefix><screen>FrameToRaw.
inline void registerScreens(const std::string& prefix, GameFrames::Target target, double goal) {
    for (const auto& entry : kScreens)
        benchmark::RegisterBenchmark(("BM_" + prefix + entry.first + "FrameToRaw").c_str(),
                                     [screen = entry.second, target, goal](benchmark::State& state) {
                                         GameFrames frames(*screen, target);
                                         measureRatio(state, frames, goal);
                                     })
            ->Iterations(300)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
