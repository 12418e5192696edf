/*
 * Builds the process-wide engine services and game contexts a test needs without running the
 * game's start-up. SetUp installs them, makePlayer() adds the player record and music on request,
 * and ticks() or seconds() move the director on. TearDown removes them again, since they would
 * otherwise leak into the next test. A derived fixture that overrides SetUp calls this one first,
 * as the services must stand before makePlayer().
 */
#pragma once
// A fresh game for each test: new core and game contexts, an offscreen 1024 × 768 renderer, a
// director on virtual time, recorded audio, a seeded headless device, the generated resources,
// a writable temp folder of the test's own, and every log line kept for the test to read.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../engine/filesystem/TempDir.h"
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
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/global/PimMusic.h"

// Of the core services just message and GFuncs are made here; a test that needs others, such as
// the scheduler or ButtonEffect, adds them itself.
class PimFixture : public ::testing::Test {
protected:
    void SetUp() override {
        core::resetGlobals();
        engine::Renderer::install(engine::Renderer::createOffscreen(1024, 768));
        engine::Director::install(std::make_unique<engine::Director>());
        auto files = std::make_unique<engine::FileUtils>();
        files->setDefaultRoot(PIM_RES_DIR "/..");
        files->addSearchPath("res/");
        files->setWritablePath(tmp.path());
        engine::FileUtils::install(std::move(files));
        auto device = std::make_unique<engine::Device>();
        device->setHeadless(true);
        device->setPlatformName("linux");
        engine::Device::install(std::move(device));
        // A fixed seed makes random draws repeat from run to run. GFuncs below is built on this
        // same generator, so the device must be installed before it.
        engine::Device::instance().random().setSeed(7);
        auto audio = std::make_unique<engine::RecordingAudio>();
        // Taken before the move hands ownership to engine::Audio; the pointer is good until
        // Audio::reset() in TearDown.
        audio_ = audio.get();
        engine::Audio::install(std::move(audio));
        engine::ArmatureDataManager::install(std::make_unique<engine::ArmatureDataManager>());
        engine::setLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        auto& g = core::G();
        g.message = core::makeService<core::MessageManager>();
        g.GFuncs = core::makeService<core::GFuncs>(engine::Device::instance().random());
    }
    void TearDown() override {
        // The director shuts down first, while contexts, services and log sink still stand for
        // whatever its scenes do on the way out.
        engine::Director::instance().shutdown();
        core::resetGlobals();
        engine::setLogSink({});
        engine::Director::reset();
        engine::ArmatureDataManager::reset();
        engine::SpriteFrameCache::reset();
        engine::TextureCache::reset();
        engine::Renderer::reset();
        engine::Audio::reset();
        engine::Device::reset();
        engine::FileUtils::reset();
    }

    // The player record and the audio front in the game context, over core::G().userData.
    pim::PimPlayer& makePlayer() {
        auto& c = pim::P();
        // The save callback counts and writes no file, so a test can check how often the player
        // asked to be saved.
        c.PimPlayer = std::make_unique<pim::PimPlayer>(core::G().userData, [this] { ++saves; });
        c.PimPlayer->loadValues();
        // PimMusic gets a lookup, not a pointer, so it finds the current player even after
        // makePlayer() has replaced it.
        c.PimMusic = std::make_unique<pim::PimMusic>([] { return pim::P().PimPlayer.get(); });
        return *c.PimPlayer;
    }
    static void ticks(int n) {
        for (int i = 0; i < n; ++i)
            engine::Director::instance().tick(1.0f / 60);
    }
    // Rounds to the nearest frame: 0.21 s is 12.6 frames and runs 13 ticks, where the cast alone
    // would give 12.
    static void seconds(float s) { ticks(static_cast<int>(s * 60 + 0.5f)); }
    [[nodiscard]] bool logged(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& l) { return l.find(text) != std::string::npos; });
    }
    [[nodiscard]] std::vector<std::string> audioCalls() const { return audio_->callStrings(); }
    [[nodiscard]] engine::RecordingAudio& audio() const { return *audio_; }

    engine::test::TempDir tmp;
    std::vector<std::string> lines;
    int saves = 0;

private:
    engine::RecordingAudio* audio_ = nullptr;
};
