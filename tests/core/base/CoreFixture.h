#pragma once
// A fresh engine for each core test: director, offscreen renderer, caches, and a file system
// rooted in a temp folder of its own, where tests write the tiny images they need.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "../../engine/filesystem/TempDir.h"
#include "core/effect/ButtonEffect.h"
#include "core/global/GlobalClient.h"
#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "core/util/GFuncs.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Renderer::install(engine::Renderer::createOffscreen(1024, 768));
        engine::Director::install(std::make_unique<engine::Director>());
        auto files = std::make_unique<engine::FileUtils>();
        files->setDefaultRoot(tmp.path());
        files->setSearchPaths({"res/"});
        engine::FileUtils::install(std::move(files));
        core::resetGlobals();
        auto& g = core::G();
        g.GlobalClient = core::makeService<core::GlobalClient>();
        g.ButtonEffect = core::makeService<core::ButtonEffect>();
        g.GFuncs = core::makeService<core::GFuncs>(random);
        g.message = core::makeService<core::MessageManager>();
    }
    void TearDown() override {
        engine::Director::reset();
        core::resetGlobals();
        engine::KeyDispatcher::reset();
        engine::SpriteFrameCache::reset();
        engine::TextureCache::reset();
        engine::FileUtils::reset();
        engine::Renderer::reset();
    }

    // A fresh running scene to add views to (a running one is replaced at once).
    engine::Scene* runScene() {
        auto& director = engine::Director::instance();
        const bool replacing = director.getRunningScene() != nullptr;
        director.runWithScene(engine::Scene::create());
        if (replacing)
            ticks(1);
        return director.getRunningScene();
    }
    static void ticks(int n) {
        for (int i = 0; i < n; ++i)
            engine::Director::instance().tick(1.0f / 60);
    }
    // Steps virtual time by `seconds` in frames of 1/60 s.
    static void advance(float seconds) { ticks(static_cast<int>(seconds * 60 + 0.5f)); }

    // A plain white PNG of that size under the temp root (e.g. "res/img/a.png").
    void writePng(const std::string& rel, int w, int h) {
        const std::string path = tmp / rel;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
    }

    // Taps at a point of the running scene: began, then ended at the same place.
    void tap(engine::Vec2 at) {
        touches.touchBegan(engine::Director::instance().getRunningScene(), at);
        touches.touchEnded(at);
    }
    [[nodiscard]] static core::MessageManager& bus() { return *core::G().message; }

    engine::test::TempDir tmp;
    engine::Random random{1};
    engine::TouchDispatcher touches;
};
