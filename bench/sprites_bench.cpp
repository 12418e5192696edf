// A frame of 500 turning sprites through the director and renderer, against the same quads sent
// straight to SDL's software renderer, one SDL_RenderCopyExF each (both give the same pixels).
// BM_EngineToRawRatio reports engine time over raw time; the argument is the sprite's side in pixels, small
// sprites showing the engine's own cost rather than the rasteriser's.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/action/RepeatForever.h"
#include "engine/action/RotateTo.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kSprites = 500;
constexpr float kDt = 1.0f / 60;
constexpr float kDegreesPerSecond = 90;

Vec2 placeOf(int i) {
    return {static_cast<float>(40 + (i * 37) % 944), static_cast<float>(40 + (i * 53) % 688)};
}

// A checker of opaque and half-transparent squares, so that blending does real work.
SDL_Surface* makeChecker(int side) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            px[y * (s->pitch / 4) + x] = ((x / 8 + y / 8) % 2) ? 0xff3080ffu : 0x80ffffffu;
    return s;
}

std::shared_ptr<Texture> makeTexture(int side) {
    SDL_Surface* s = makeChecker(side);
    auto t = Texture::fromSurface(s, "bench");
    SDL_FreeSurface(s);
    return t;
}

// The engine's way: a scene of sprites, each turned by its own action.
class EngineFrame {
public:
    explicit EngineFrame(int side) {
        Renderer::install(Renderer::createOffscreen(1024, 768));
        Director::install(std::make_unique<Director>());
        auto texture = makeTexture(side);
        auto scene = Scene::create();
        for (int i = 0; i < kSprites; ++i) {
            Sprite* s = scene->addChild(Sprite::createWithTexture(texture));
            s->setPosition(placeOf(i));
            s->runAction(RepeatForever::create(RotateBy::create(1, kDegreesPerSecond)));
        }
        Director::instance().runWithScene(std::move(scene));
    }
    ~EngineFrame() {
        Director::reset();
        Renderer::reset();
    }
    void run() {
        Director::instance().tick(kDt);
        Director::instance().drawScene(Renderer::instance());
    }
};

// The same quads by hand: one turned copy per sprite.
class RawFrame {
public:
    explicit RawFrame(int side) : renderer_(Renderer::createOffscreen(1024, 768)), side_(side) {
        SDL_Surface* checker = makeChecker(side);
        texture_ = SDL_CreateTextureFromSurface(renderer_->sdl(), checker);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(checker);
    }
    ~RawFrame() { SDL_DestroyTexture(texture_); }
    void run() {
        angle_ += kDegreesPerSecond * kDt;
        SDL_SetRenderDrawColor(renderer_->sdl(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_->sdl());
        const float h = side_ / 2.f;
        for (int i = 0; i < kSprites; ++i) {
            const Vec2 p = placeOf(i);
            const SDL_FRect dst{p.x - h, 768 - p.y - h, 2 * h, 2 * h};
            SDL_RenderCopyExF(renderer_->sdl(), texture_, nullptr, &dst, angle_, nullptr, SDL_FLIP_NONE);
        }
    }

private:
    std::unique_ptr<Renderer> renderer_;
    int side_;
    SDL_Texture* texture_ = nullptr;
    float angle_ = 0;
};

void BM_EngineFrame(benchmark::State& state) {
    EngineFrame frame(static_cast<int>(state.range(0)));
    for (auto _ : state)
        frame.run();
    state.counters["sprites"] = kSprites;
}
BENCHMARK(BM_EngineFrame)->Arg(64)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_RawSdlFrame(benchmark::State& state) {
    RawFrame frame(static_cast<int>(state.range(0)));
    for (auto _ : state)
        frame.run();
    state.counters["sprites"] = kSprites;
}
BENCHMARK(BM_RawSdlFrame)->Arg(64)->Arg(8)->Unit(benchmark::kMicrosecond);

// Both frames in turn, so that both see the same machine load; the ratio is engine over raw.
void BM_EngineToRawRatio(benchmark::State& state) {
    RawFrame raw(static_cast<int>(state.range(0)));
    EngineFrame engine(static_cast<int>(state.range(0)));
    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine.run();
        const auto t1 = Clock::now();
        raw.run();
        const auto t2 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_us"] = engineSeconds / n * 1e6;
    state.counters["raw_us"] = rawSeconds / n * 1e6;
    state.counters["ratio"] = rawSeconds > 0 ? engineSeconds / rawSeconds : 0;
}
BENCHMARK(BM_EngineToRawRatio)->Arg(64)->Arg(8)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
