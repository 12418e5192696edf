#pragma once
// A fresh offscreen renderer, texture cache and director with a running scene per test, plus
// small helpers to make test images and read pixels back in design units (y up).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/FontCache.h"
#include "engine/scene/Scene.h"
#include "tests/engine/filesystem/TempDir.h"

namespace engine::test {

class SceneFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    void SetUp() override {
        Renderer::install(Renderer::createOffscreen(kWidth, kHeight));
        ASSERT_TRUE(Renderer::installed());
        TextureCache::install(std::make_unique<TextureCache>());
        Director::install(std::make_unique<Director>());
        auto s = Scene::create();
        scene = s.get();
        Director::instance().runWithScene(std::move(s));
    }

    void TearDown() override {
        // Nodes hold textures, and textures need their renderer: drop them in that order.
        Director::reset();
        TextureCache::reset();
        FontCache::reset();
        Renderer::reset();
    }

    // A PNG in the test's own folder: a `border`-pixel frame of one colour around another.
    std::string writePng(const std::string& name, int w, int h, Color4B fill, Color4B frame = {},
                         int border = 0) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, frame.r, frame.g, frame.b, frame.a));
        SDL_Rect inner{border, border, w - 2 * border, h - 2 * border};
        SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, fill.r, fill.g, fill.b, fill.a));
        const std::string path = dir / name;
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return path;
    }

    static std::shared_ptr<Texture> solidTexture(int w, int h, Color4B c) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        auto t = Texture::fromSurface(s, "solid");
        SDL_FreeSurface(s);
        return t;
    }

    std::vector<std::uint8_t> renderFrame(Color4B clear = {0, 0, 0, 255}) {
        Director::instance().drawScene(Renderer::instance(), clear);
        return Renderer::instance().readPixels();
    }

    // The pixel under the design point (x, y), y counted up from the bottom.
    static Color4B pixelAt(const std::vector<std::uint8_t>& px, int x, int y) {
        const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + x) * 4;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }

    TempDir dir;
    Scene* scene = nullptr;
};

}  // namespace engine::test

namespace engine {
// Readable colours in failure messages.
inline std::ostream& operator<<(std::ostream& os, const Color4B& c) {
    return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine
