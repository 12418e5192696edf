// One frame of the map scene (update and draw at 1024 × 768) against the same sprites sent
// straight to SDL's renderer. BM_MapToRawRatio reports map time over raw time; the goal is at
// most 1.3. The raw frame draws every sprite and nine-slice of the map as one textured triangle
// list per run of equal textures, as a hand-written renderer would; the bones of the map's
// skeletal animations are left to the engine's side, so the ratio errs against the engine.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "core/effect/ButtonEffect.h"
#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "core/util/GFuncs.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/audio/recording/RecordingAudio.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "pimberly/config/AssetNames.h"
#include "pimberly/config/ContentTables.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/global/PimMusic.h"
#include "pimberly/scenes/MapScene.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60;

// The game's services as the entry leaves them, and a running map scrolled to its middle.
class MapFrame {
public:
    MapFrame() {
        engine::setLogSink([](LogLevel, std::string_view) {});
        core::resetGlobals();
        Renderer::install(Renderer::createOffscreen(1024, 768));
        Director::install(std::make_unique<Director>());
        auto files = std::make_unique<FileUtils>();
        files->setDefaultRoot(PIM_RES_DIR "/..");
        files->addSearchPath("res/");
        FileUtils::install(std::move(files));
        auto device = std::make_unique<Device>();
        device->setHeadless(true);
        Device::install(std::move(device));
        Audio::install(std::make_unique<RecordingAudio>());
        auto& g = core::G();
        g.message = core::makeService<core::MessageManager>();
        g.GFuncs = core::makeService<core::GFuncs>(Device::instance().random());
        g.ButtonEffect = core::makeService<core::ButtonEffect>();
        auto& c = pim::P();
        c.PimPlayer = std::make_unique<pim::PimPlayer>(g.userData, [] {});
        c.PimPlayer->loadValues();
        c.PimPlayer->OnFirst = true;
        c.PimPlayer->mapNodePosX = -2000;
        c.PimMusic = std::make_unique<pim::PimMusic>([] { return pim::P().PimPlayer.get(); });
        auto scene = std::make_unique<pim::MapScene>();
        map_ = scene.get();
        Director::instance().runWithScene(std::move(scene));
        run();
    }
    ~MapFrame() {
        Director::instance().shutdown();
        core::resetGlobals();
        Director::reset();
        ArmatureDataManager::reset();
        SpriteFrameCache::reset();
        TextureCache::reset();
        Renderer::reset();
        Audio::reset();
        Device::reset();
        FileUtils::reset();
        engine::setLogSink({});
    }
    void run() {
        Director::instance().tick(kDt);
        Director::instance().drawScene(Renderer::instance());
    }
    [[nodiscard]] pim::MapScene* map() const { return map_; }

private:
    pim::MapScene* map_ = nullptr;
};

// The map's sprites as they stand, drawn by hand.
class RawFrame {
public:
    // On the engine's own SDL renderer: textures belong to the renderer that made them.
    explicit RawFrame(Node* scene) : renderer_(Renderer::instance().sdl()) {
        std::vector<Node*> nodes;
        scene->collectInDrawOrder(nodes);
        for (Node* n : nodes) {
            if (!n->isVisibleInTree())
                continue;
            const Affine world = n->nodeToWorldTransform();
            const Size size = n->getContentSize();
            if (auto* s = dynamic_cast<Sprite*>(n); s && s->hasImage()) {
                addQuad(*s->getSpriteFrame(), s->getSpriteFrame()->rect, world,
                        Rect(0, 0, size.width, size.height));
            } else if (auto* s9 = dynamic_cast<Scale9Sprite*>(n); s9 && s9->hasImage()) {
                addNineSlice(*s9->getSpriteFrame(), s9->getCapInsets(), world, size);
            } else if (auto* b = dynamic_cast<Button*>(n)) {
                if (auto frame = buttonFrame(b))
                    addQuad(*frame, frame->rect, world, Rect(0, 0, size.width, size.height));
            }
        }
    }
    void run() {
        SDL_Renderer* r = renderer_;
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const auto& b : batches_)
            SDL_RenderGeometry(r, b.texture, vertices_.data() + b.first, b.count, nullptr, 0);
    }
    [[nodiscard]] size_t quads() const { return vertices_.size() / 6; }

private:
    // A button does not show its images; the map's buttons are the houses and door spots of the
    // map table, and the scene's own at their fixed places.
    static std::shared_ptr<SpriteFrame> buttonFrame(const Button* b) {
        std::string file;
        const Vec2 p = b->getPosition();
        for (const auto& row : contentTable("pimberly.config.mapConfig"))
            if (row.value("btn", 0) != 0 && row.value("posx", 0.f) == p.x && row.value("posy", 0.f) == p.y)
                file = AssetNames::mapPicture(row.value("pic", std::string()));
        if (file.empty())
            file = p.y == 699 ? "image/set/set.png" : "image/icon_book.png";
        auto texture = TextureCache::instance().addImage(file);
        return texture ? SpriteFrame::ofTexture(texture) : nullptr;
    }
    struct Batch {
        SDL_Texture* texture;
        int first;
        int count;
    };
    void addQuad(const SpriteFrame& frame, const Rect& tex, const Affine& world, const Rect& local) {
        SDL_Texture* texture = frame.texture->sdl();
        const float tw = static_cast<float>(frame.texture->width()),
                    th = static_cast<float>(frame.texture->height());
        const float u0 = tex.minX() / tw, u1 = tex.maxX() / tw, v0 = tex.minY() / th, v1 = tex.maxY() / th;
        const Vec2 p[4] = {
            world.apply({local.minX(), local.minY()}), world.apply({local.maxX(), local.minY()}),
            world.apply({local.maxX(), local.maxY()}), world.apply({local.minX(), local.maxY()})};
        const float uv[4][2] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
        if (batches_.empty() || batches_.back().texture != texture)
            batches_.push_back({texture, static_cast<int>(vertices_.size()), 0});
        for (int k : {0, 1, 2, 0, 2, 3}) {
            SDL_Vertex v;
            v.position = {p[k].x, 768 - p[k].y};
            v.color = {255, 255, 255, 255};
            v.tex_coord = {uv[k][0], uv[k][1]};
            vertices_.push_back(v);
        }
        batches_.back().count += 6;
    }
    void addNineSlice(const SpriteFrame& frame, Rect insets, const Affine& world, Size size) {
        const Rect& r = frame.rect;
        if (insets.size.width <= 0 || insets.size.height <= 0)
            insets = Rect(r.size.width / 3, r.size.height / 3, r.size.width / 3, r.size.height / 3);
        const float tx[4] = {0, insets.minX(), insets.maxX(), r.size.width};
        const float ty[4] = {0, insets.minY(), insets.maxY(), r.size.height};  // from the top
        const float lx[4] = {0, tx[1], size.width - (tx[3] - tx[2]), size.width};
        const float ly[4] = {size.height, size.height - ty[1], ty[3] - ty[2], 0};  // y up
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                addQuad(frame, Rect(r.minX() + tx[i], r.minY() + ty[j], tx[i + 1] - tx[i], ty[j + 1] - ty[j]),
                        world, Rect(lx[i], ly[j + 1], lx[i + 1] - lx[i], ly[j] - ly[j + 1]));
    }

    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Batch> batches_;
};

void BM_MapFrame(benchmark::State& state) {
    MapFrame frame;
    for (auto _ : state)
        frame.run();
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMicrosecond);

void BM_RawSdlMapSprites(benchmark::State& state) {
    MapFrame frame;
    RawFrame raw(frame.map());
    for (auto _ : state)
        raw.run();
    state.counters["quads"] = static_cast<double>(raw.quads());
}
BENCHMARK(BM_RawSdlMapSprites)->Unit(benchmark::kMicrosecond);

// Both frames in turn, so that both see the same machine load; the ratio is map over raw.
void BM_MapToRawRatio(benchmark::State& state) {
    MapFrame frame;
    RawFrame raw(frame.map());
    using Clock = std::chrono::steady_clock;
    double mapSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        frame.run();
        const auto t1 = Clock::now();
        raw.run();
        const auto t2 = Clock::now();
        mapSeconds += std::chrono::duration<double>(t1 - t0).count();
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["map_us"] = mapSeconds / n * 1e6;
    state.counters["raw_us"] = rawSeconds / n * 1e6;
    state.counters["ratio"] = rawSeconds > 0 ? mapSeconds / rawSeconds : 0;
}
BENCHMARK(BM_MapToRawRatio)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
