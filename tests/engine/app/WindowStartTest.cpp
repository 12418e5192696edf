// A window's start and end without an X server: no display reachable stops the start and says what
// to do; a video driver named on purpose is used; the shutdown lets go of every picture and font,
// and then of the renderer and SDL, so nothing of SDL's is left for static destruction.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../filesystem/TempDir.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/FontCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

// Sets (or, for nullopt, unsets) environment variables for one test and puts them back after.
class Environment {
public:
    explicit Environment(const std::map<std::string, std::optional<std::string>>& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            set(name, value);
        }
    }
    ~Environment() {
        for (const auto& [name, value] : saved_)
            set(name, value);
    }

private:
    static void set(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    std::map<std::string, std::optional<std::string>> saved_;
};

class WindowStart : public ::testing::Test {
protected:
    void SetUp() override {
        Director::install(std::make_unique<Director>());
        setLogSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error)
                errors.emplace_back(line);
        });
    }
    void TearDown() override {
        setLogSink({});
        Director::reset();
        Renderer::reset();
        Device::reset();
        Audio::reset();
        FileUtils::reset();
    }
    static AppOptions window() {
        AppOptions o;
        o.width = 320;
        o.height = 240;
        return o;
    }
    [[nodiscard]] bool saidNoDisplay() const {
        for (const auto& e : errors)
            if (e.find("no display") != std::string::npos && e.find("--headless") != std::string::npos)
                return true;
        return false;
    }

    test::TempDir tmp;
    std::vector<std::string> errors;
};

TEST_F(WindowStart, WithoutADisplayTheStartStopsAndNamesHeadless) {
    // No X, no Wayland (its socket would be looked for in XDG_RUNTIME_DIR), no driver named.
    Environment env({{"DISPLAY", std::nullopt},
                     {"WAYLAND_DISPLAY", std::nullopt},
                     {"SDL_VIDEODRIVER", std::nullopt},
                     {"XDG_RUNTIME_DIR", tmp.path()}});
    {
        Application app(window());
        EXPECT_FALSE(app.init());
        EXPECT_TRUE(saidNoDisplay()) << (errors.empty() ? "no error line" : errors.back());
        EXPECT_FALSE(Renderer::installed());
    }
    EXPECT_EQ(SDL_WasInit(0), 0u);
}

TEST_F(WindowStart, ADriverNamedOnPurposeIsUsedAndTheShutdownLetsGoOfEveryPictureFirst) {
    // The software renderer on a plain memory frame buffer keeps the display stack's libraries
    // (Mesa) out of this process.
    Environment env({{"SDL_VIDEODRIVER", "offscreen"},
                     {"SDL_RENDER_DRIVER", "software"},
                     {"SDL_FRAMEBUFFER_ACCELERATION", "0"}});
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(pixels, nullptr);
    SDL_FillRect(pixels, nullptr, 0xff3366ccu);
    const std::string dot = tmp / "dot.png";
    ASSERT_EQ(IMG_SavePNG(pixels, dot.c_str()), 0);
    SDL_FreeSurface(pixels);

    Application app(window());
    ASSERT_TRUE(app.init());
    ASSERT_NE(Renderer::instance().window(), nullptr);
    std::weak_ptr<Texture> cached = TextureCache::instance().addImage(dot);
    ASSERT_FALSE(cached.expired());
    auto scene = Scene::create();
    scene->addChild(Sprite::create(dot));
    scene->addChild(Label::create("你好", "", 24));
    Director::instance().runWithScene(std::move(scene));
    app.frame();
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_GT(FontCache::instance().size(), 0u);

    app.shutdown();
    EXPECT_TRUE(cached.expired());
    for (bool left : {TextureCache::installed(), SpriteFrameCache::installed(), FontCache::installed(),
                      ArmatureDataManager::installed(), Renderer::installed()})
        EXPECT_FALSE(left);
    EXPECT_EQ(TTF_WasInit(), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace
