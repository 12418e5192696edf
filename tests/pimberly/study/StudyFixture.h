/*
 * Builds the process-wide services the study screens rely on, lets a test drive them by hand, and
 * takes them down again. Time passes only when a test calls ticks(), advance() or tap(), so delays
 * can be checked to the frame. Touches go through a real dispatcher to the running scene, while
 * sounds and log lines are recorded for later checks. SetUp installs the engine services before
 * the core and player objects that use them; TearDown ends the scene first and clears the log sink
 * last.
 */
#pragma once
// A fresh engine, core context and player record for each study-screen test: director,
// offscreen renderer, recording audio, a file system rooted in a temp folder where the tests
// write the few images they need, and a touch dispatcher on the running scene.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../engine/filesystem/TempDir.h"
#include "core/effect/ButtonEffect.h"
#include "core/global/Globals.h"
#include "core/util/GFuncs.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/recording/RecordingAudio.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/global/PimMusic.h"

class StudyFixture : public ::testing::Test {
protected:
    // A derived SetUp has to call this first, since the write helpers, runScene() and player()
    // depend on what it installs.
    void SetUp() override {
        engine::Renderer::install(engine::Renderer::createOffscreen(1024, 768));
        engine::Director::install(std::make_unique<engine::Director>());
        auto files = std::make_unique<engine::FileUtils>();
        files->setDefaultRoot(tmp.path());
        // A name such as "image/tk.png" is looked up in res/ below the temp folder, which is where
        // writePng() and writeFile() put it.
        files->setSearchPaths({"res/"});
        engine::FileUtils::install(std::move(files));
        auto rec = std::make_unique<engine::RecordingAudio>();
        // Taken before ownership moves to the audio service; valid until TearDown resets that
        // service.
        audio = rec.get();
        engine::Audio::install(std::move(rec));
        engine::ArmatureDataManager::install(std::make_unique<engine::ArmatureDataManager>());
        engine::setLogSink([this](engine::LogLevel, std::string_view line) { logs.emplace_back(line); });

        core::resetGlobals();
        auto& g = core::G();
        g.scheduler = &engine::Director::instance().getScheduler();
        g.ButtonEffect = core::makeService<core::ButtonEffect>();
        g.GFuncs = core::makeService<core::GFuncs>(engine::Device::instance().random());
        auto& p = pim::P();
        // The player record works on g.userData, so a test can check there what was stored.
        // `saves` counts the save requests.
        p.PimPlayer = std::make_unique<pim::PimPlayer>(g.userData, [this] { ++saves; });
        p.PimPlayer->loadValues();
        p.PimMusic = std::make_unique<pim::PimMusic>([] { return pim::P().PimPlayer.get(); });
    }
    void TearDown() override {
        engine::Director::instance().shutdown();
        // The globals hold a pointer to the director's scheduler, so they go before the director
        // does.
        core::resetGlobals();
        engine::Director::reset();
        engine::ArmatureDataManager::reset();
        engine::Audio::reset();
        engine::SpriteFrameCache::reset();
        engine::TextureCache::reset();
        engine::FileUtils::reset();
        engine::Renderer::reset();
        // The sink writes to this fixture's `logs`. Clearing it keeps later log lines from
        // reaching a destroyed object.
        engine::setLogSink({});
    }

    pim::PimPlayer& player() { return *pim::P().PimPlayer; }

    engine::Scene* runScene(std::unique_ptr<engine::Scene> scene = engine::Scene::create()) {
        engine::Director::instance().runWithScene(std::move(scene));
        return engine::Director::instance().getRunningScene();
    }
    static void ticks(int n) {
        for (int i = 0; i < n; ++i)
            engine::Director::instance().tick(1.0f / 60);
    }
    // Rounds to whole frames: 0.45 s gives 27 and 0.05 s gives 3. Without the added half, a
    // product just below a whole number would lose a frame.
    static void advance(float seconds) { ticks(static_cast<int>(seconds * 60 + 0.5f)); }

    // --- touches on the running scene ---
    void down(float x, float y) {
        touches.touchBegan(engine::Director::instance().getRunningScene(), {x, y});
    }
    void move(float x, float y) { touches.touchMoved({x, y}); }
    void up(float x, float y) { touches.touchEnded({x, y}); }
    void cancel() { touches.touchCancelled(); }
    // Runs one frame after the press and one after the release, so a tap moves the clock by 2
    // frames and may destroy the window it closes.
    void tap(float x, float y) {
        down(x, y);
        ticks(1);
        up(x, y);
        ticks(1);
    }

    // A plain white PNG of that size under res/ (e.g. "image/card/card1_1.png").
    void writePng(const std::string& rel, int w, int h) {
        const std::string path = tmp / ("res/" + rel);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
    }
    // A file of a few bytes under res/ (sounds: the recording audio only needs them to exist).
    void writeFile(const std::string& rel) {
        const std::string path = tmp / ("res/" + rel);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("ID3", f);
        std::fclose(f);
    }
    // Every card picture of a house, 200 × 280.
    void writeCards(int house) {
        for (int c = 1; c <= 15; ++c)
            writePng("image/card/card" + std::to_string(house) + "_" + std::to_string(c) + ".png", 200, 280);
    }
    [[nodiscard]] bool logged(const std::string& text) const {
        for (const auto& l : logs) {
            if (l.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
    [[nodiscard]] std::vector<std::string> audioCalls() const { return audio->callStrings(); }

    engine::test::TempDir tmp;
    engine::TouchDispatcher touches;
    engine::RecordingAudio* audio = nullptr;
    std::vector<std::string> logs;
    int saves = 0;
};
