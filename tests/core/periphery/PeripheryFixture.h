#pragma once
// The core fixture plus what the views that nothing else in the app uses need: a headless device
// on a chosen platform, a fake native bridge, no host, a clean armature registry, the log lines,
// and a way to write a rendered frame (with the generated resources when they are there) for a
// person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../base/CoreFixture.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/platform/HostApplication.h"
#include "engine/platform/fake/FakeAndroidBridge.h"

class PeripheryFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        auto device = std::make_unique<engine::Device>();
        device->setHeadless(true);
        device->setPlatformName("linux");
        engine::Device::install(std::move(device));
        auto bridge = std::make_unique<engine::FakeAndroidBridge>();
        bridgeFake = bridge.get();
        engine::AndroidBridge::install(std::move(bridge));
        engine::HostApplication::install(std::make_unique<engine::HostApplication>());
        engine::ArmatureDataManager::install(std::make_unique<engine::ArmatureDataManager>());
        engine::setLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        engine::setLogSink({});
        CoreFixture::TearDown();
        engine::ArmatureDataManager::reset();
        engine::HostApplication::reset();
        engine::AndroidBridge::reset();
        engine::Device::reset();
    }

    static void setPlatform(const std::string& name) { engine::Device::instance().setPlatformName(name); }
    [[nodiscard]] int count(const std::string& text) const {
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const auto& l) { return l.find(text) != std::string::npos; }));
    }
    [[nodiscard]] bool logged(const std::string& text) const { return count(text) > 0; }

    // Resources from the generated res/ folder (when it has been made) instead of the temp root.
    static bool useGeneratedResources() {
        const std::filesystem::path res = PIM_RES_DIR;
        if (!std::filesystem::exists(res / "coreres"))
            return false;
        engine::FileUtils::instance().setDefaultRoot(res.parent_path().string() + "/");
        engine::FileUtils::instance().setSearchPaths({"res/"});
        return true;
    }
    // Draws the running scene and writes it beside the generated resources.
    static void writeFrame(const std::string& name) {
        const std::filesystem::path dir =
            std::filesystem::path(PIM_RES_DIR).parent_path() / "periphery-shots";
        std::filesystem::create_directories(dir);
        auto& renderer = engine::Renderer::instance();
        engine::Director::instance().drawScene(renderer);
        EXPECT_TRUE(renderer.screenshot((dir / (name + ".png")).string()));
    }
    [[nodiscard]] static bool coreFolderOnList() {
        for (const auto& p : engine::FileUtils::instance().searchPaths())
            if (p.find("coreres") != std::string::npos)
                return true;
        return false;
    }

    engine::FakeAndroidBridge* bridgeFake = nullptr;
    std::vector<std::string> lines;
};
