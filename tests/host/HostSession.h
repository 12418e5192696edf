#pragma once
// One run of the demo host on a data folder, headless, against a game server of the test: the
// engine's services made fresh, the host's login and globals, the core in host mode and the
// game centre on screen. Frames step virtual time; each lets the transfers in flight end first.
//
//   HostSession first(dir, server);   first.enterGame();   ...   first.end();
//   HostSession second(dir, server);  // the same device, the same server
//   HostSession other(dir, server, 10002);  // another host user on the same device
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/global/Globals.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/app/Application.h"
#include "engine/audio/recording/RecordingAudio.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/HostApplication.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/demohost/DemoHost.h"
#include "tools/demohost/LocalServer.h"
#include "tools/demohost/NetworkSettle.h"

class HostSession {
public:
    HostSession(const std::string& dataDir, demohost::LocalServer& server, int userid = 10001) {
        engine::setLogSink([this](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
        core::resetGlobals();
        engine::Renderer::install(engine::Renderer::createOffscreen(1024, 768));
        engine::Director::install(std::make_unique<engine::Director>());
        auto files = std::make_unique<engine::FileUtils>();
        files->setDefaultRoot(PIM_RES_DIR "/..");
        files->setWritablePath(dataDir);
        engine::FileUtils::install(std::move(files));
        auto device = std::make_unique<engine::Device>();
        device->setHeadless(true);
        device->setPlatformName("linux");
        engine::Device::install(std::move(device));
        engine::Audio::install(std::make_unique<engine::RecordingAudio>());
        engine::ArmatureDataManager::install(std::make_unique<engine::ArmatureDataManager>());
        engine::HostApplication::install(std::make_unique<engine::HostApplication>());
        engine::HttpClient::install(std::make_unique<engine::HttpClient>());

        demohost::HostSettings settings;
        settings.serverPort = server.port();
        settings.localServer = &server;
        settings.password = kPassword;
        settings.userid = userid;
        host_ = std::make_unique<demohost::DemoHost>(settings);
        host_->startCore(application_);
        host_->showGameCenter();
        frames(2);
    }
    ~HostSession() { end(); }

    static constexpr const char* kPassword = "not-for-any-file-7";

    static void frames(int n) {
        // The main loop's order: the scene switch, the network, then the rest of the frame.
        for (int i = 0; i < n; ++i) {
            engine::Director::instance().applyPendingScene();
            demohost::NetworkSettle::settle();
            engine::Director::instance().tick(1.0f / 60);
        }
    }
    // Steps frames until done() holds, at most `limit` of them.
    static bool framesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            frames(1);
        }
        return done();
    }
    [[nodiscard]] int count(const std::string& text) const {
        int n = 0;
        for (const auto& l : lines)
            n += l.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    // The last lines of the log, for a failure's message.
    [[nodiscard]] std::string tail(std::size_t n = 30) const {
        std::string out;
        for (std::size_t i = lines.size() > n ? lines.size() - n : 0; i < lines.size(); ++i)
            out += lines[i] + "\n";
        return out;
    }
    [[nodiscard]] static std::string sceneName() {
        auto* scene = engine::Director::instance().getRunningScene();
        return scene ? scene->getName() : "";
    }
    [[nodiscard]] demohost::DemoHost& host() { return *host_; }

    // The host closes: the running scene exits, then every service goes.
    void end() {
        if (!host_)
            return;
        application_.shutdown();
        host_.reset();
        core::resetGlobals();
        engine::HttpClient::reset();
        engine::HostApplication::reset();
        engine::Director::reset();
        engine::ArmatureDataManager::reset();
        engine::SpriteFrameCache::reset();
        engine::TextureCache::reset();
        engine::Renderer::reset();
        engine::Audio::reset();
        engine::Device::reset();
        engine::FileUtils::reset();
        engine::setLogSink({});
    }

    std::vector<std::string> lines;

private:
    engine::Application application_{[] {
        engine::AppOptions o;
        o.headless = true;
        return o;
    }()};
    std::unique_ptr<demohost::DemoHost> host_;
};
