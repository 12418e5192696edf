#pragma once
// One start of the whole game on a data folder: the core start-up, the game's modules, the
// application object's run, on a fresh director, recorded audio and a headless device. Two
// sessions one after the other on the same folder are a restart.
//
//   GameSession first(tmp.path());  first.frames(10);  first.end();
//   GameSession second(tmp.path());  // reads what the first one saved
#include <memory>
#include <string>

#include "app/MyApp.h"
#include "core/global/Globals.h"
#include "core/init.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/app/Application.h"
#include "engine/audio/recording/RecordingAudio.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "pimberly/init.h"
#include "pimberly/scenes/MapScene.h"

class GameSession {
public:
    explicit GameSession(const std::string& dataDir, const std::string& platform = "linux",
                         bool hostMode = false) {
        core::resetGlobals();
        core::G().IS_QUILLORY_PLAT = hostMode;
        engine::Renderer::install(engine::Renderer::createOffscreen(1024, 768));
        engine::Director::install(std::make_unique<engine::Director>());
        auto files = std::make_unique<engine::FileUtils>();
        files->setDefaultRoot(PIM_RES_DIR "/..");
        files->setWritablePath(dataDir);
        engine::FileUtils::install(std::move(files));
        auto device = std::make_unique<engine::Device>();
        device->setHeadless(true);
        device->setPlatformName(platform);
        engine::Device::install(std::move(device));
        engine::Audio::install(std::make_unique<engine::RecordingAudio>());
        engine::ArmatureDataManager::install(std::make_unique<engine::ArmatureDataManager>());
        core::init(application_);
        pim::registerGameModules(core::G().modules);
        app_ = std::make_unique<app::MyApp>(nullptr);
        app_->run();
        frames(2);
    }
    ~GameSession() { end(); }

    static void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Director::instance().tick(1.0f / 60);
    }
    // The game closes: the running scene exits, then every service goes.
    void end() {
        if (!app_)
            return;
        application_.shutdown();
        app_.reset();
        core::resetGlobals();
        engine::Director::reset();
        engine::ArmatureDataManager::reset();
        engine::SpriteFrameCache::reset();
        engine::TextureCache::reset();
        engine::Renderer::reset();
        engine::Audio::reset();
        engine::Device::reset();
        engine::FileUtils::reset();
    }
    // The map, as the title's wheel opens it (the map itself when it is the first scene).
    static pim::MapScene* toMap() {
        auto& director = engine::Director::instance();
        if (auto* map = dynamic_cast<pim::MapScene*>(director.getRunningScene()))
            return map;
        director.replaceScene(std::make_unique<pim::MapScene>());
        frames(2);
        return dynamic_cast<pim::MapScene*>(director.getRunningScene());
    }
    [[nodiscard]] static engine::RecordingAudio& audio() {
        return static_cast<engine::RecordingAudio&>(engine::Audio::instance());
    }

private:
    engine::Application application_{[] {
        engine::AppOptions o;
        o.headless = true;
        return o;
    }()};
    std::unique_ptr<app::MyApp> app_;
};
