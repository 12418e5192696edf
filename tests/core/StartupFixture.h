#pragma once
// A fresh core for each test: a new context, headless device on a chosen platform, fake channel
// SDK and native bridge, no host, a file system whose writable folder is a temp folder of the
// test's own, and every log line kept for the test to read.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../engine/filesystem/TempDir.h"
#include "core/global/Globals.h"
#include "engine/app/Application.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/platform/HostApplication.h"
#include "engine/platform/fake/FakeAndroidBridge.h"
#include "engine/platform/fake/FakeChannelSdk.h"
#include "engine/scene/Director.h"

class StartupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Not started: only its shutdown, which the core's start-up arranges, is used.
        app_.emplace([] {
            engine::AppOptions o;
            o.headless = true;
            return o;
        }());
        core::resetGlobals();
        engine::Director::install(std::make_unique<engine::Director>());
        engine::KeyDispatcher::install(std::make_unique<engine::KeyDispatcher>());
        engine::HostApplication::install(std::make_unique<engine::HostApplication>());
        auto files = std::make_unique<engine::FileUtils>();
        files->setDefaultRoot(tmp.path());
        files->setWritablePath(tmp.path() + "data/");
        engine::FileUtils::install(std::move(files));
        auto device = std::make_unique<engine::Device>();
        device->setHeadless(true);
        device->setPlatformName("linux");
        engine::Device::install(std::move(device));
        auto sdk = std::make_unique<engine::FakeChannelSdk>();
        sdkFake = sdk.get();
        engine::ChannelSdk::install(std::move(sdk));
        auto bridge = std::make_unique<engine::FakeAndroidBridge>();
        bridgeFake = bridge.get();
        engine::AndroidBridge::install(std::move(bridge));
        oldHandler = engine::setErrorHandler({});
        engine::setLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        app_.reset();  // its shutdown, as a program ends
        engine::setLogSink({});
        engine::setErrorHandler(oldHandler);
        core::resetGlobals();
        engine::Director::reset();
        engine::KeyDispatcher::reset();
        engine::HostApplication::reset();
        engine::ChannelSdk::reset();
        engine::AndroidBridge::reset();
        engine::Device::reset();
        engine::FileUtils::reset();
    }

    engine::Application& application() { return *app_; }
    static void setPlatform(const std::string& name) { engine::Device::instance().setPlatformName(name); }
    [[nodiscard]] bool logged(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& l) { return l.find(text) != std::string::npos; });
    }
    // Index of the first line holding the text, or -1.
    [[nodiscard]] int lineOf(const std::string& text) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos)
                return static_cast<int>(i);
        return -1;
    }

    engine::test::TempDir tmp;
    engine::FakeChannelSdk* sdkFake = nullptr;
    engine::FakeAndroidBridge* bridgeFake = nullptr;
    engine::ErrorHandler oldHandler;
    std::vector<std::string> lines;

private:
    std::optional<engine::Application> app_;
};
