/*
 * Gives scene tests their own engine singletons and a way to advance frames by a fixed step.
 */
#pragma once
// A fresh director and offscreen renderer for each test.
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Renderer::install(engine::Renderer::createOffscreen(1024, 768));
        engine::Director::install(std::make_unique<engine::Director>());
    }
    void TearDown() override {
        // The director goes first and the renderer last, the reverse of setting up, with the
        // caches cleared while the renderer still exists.
        engine::Director::reset();
        engine::SpriteFrameCache::reset();
        engine::TextureCache::reset();
        engine::Renderer::reset();
    }
    static void ticks(int n) {
        // Sixty ticks make one second of engine time.
        for (int i = 0; i < n; ++i)
            engine::Director::instance().tick(1.0f / 60);
    }
};
