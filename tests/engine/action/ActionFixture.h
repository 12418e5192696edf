/*
 * Installs the engine's global objects before a test and resets them after it, with short helpers
 * to add nodes and advance time. Nodes made by the helper belong to the running scene.
 */
#pragma once
// A fresh director with a running scene and an offscreen renderer for each test; time moves in
// fixed steps of 1/60 s.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

class ActionFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60;

    void SetUp() override {
        engine::Renderer::install(engine::Renderer::createOffscreen(1024, 768));
        engine::Director::install(std::make_unique<engine::Director>());
        engine::Director::instance().runWithScene(engine::Scene::create());
    }
    void TearDown() override {
        // The director goes first and the renderer last, so the scene and the cached textures are
        // let go while the renderer still exists.
        engine::Director::reset();
        engine::SpriteFrameCache::reset();
        engine::TextureCache::reset();
        engine::Renderer::reset();
    }
    static engine::Scene& scene() { return *engine::Director::instance().getRunningScene(); }
    static engine::Node* addNode() { return scene().addChild(engine::Node::create()); }
    // Steps one by one, since many tests check what happens at an exact tick; 30 ticks are half a
    // second.
    static void ticks(int n) {
        for (int i = 0; i < n; ++i)
            engine::Director::instance().tick(kDt);
    }
};
