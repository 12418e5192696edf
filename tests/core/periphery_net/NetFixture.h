/*
 * Gives each test its own set of process-wide services and takes them away again, so that no state
 * passes from one test to the next. The services own the audio recorder and the fake SDK, while
 * the tests reach them through borrowed pointers. A derived fixture runs this SetUp before its
 * own, then names the messages to keep with listen().
 */
#pragma once
// A fresh core context with the bus, a headless Linux device, recording audio, a fake channel
// SDK, a file system in a temp folder of the test's own, the log lines and every message of
// the names a test listens to.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../engine/filesystem/TempDir.h"
#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/recording/RecordingAudio.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/platform/ChannelSdk.h"
#include "engine/platform/fake/FakeChannelSdk.h"

class NetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        core::resetGlobals();
        auto files = std::make_unique<engine::FileUtils>();
        files->setDefaultRoot(tmp.path());
        // No separator is added, so path() has to end in a slash for data/ to lie inside the temp
        // folder.
        files->setWritablePath(tmp.path() + "data/");
        engine::FileUtils::install(std::move(files));
        auto device = std::make_unique<engine::Device>();
        device->setHeadless(true);
        device->setPlatformName("linux");
        engine::Device::install(std::move(device));
        auto audioRec = std::make_unique<engine::RecordingAudio>();
        // Taken before the move empties audioRec; it holds until another Audio is installed or
        // reset.
        audio = audioRec.get();
        engine::Audio::install(std::move(audioRec));
        auto sdkRec = std::make_unique<engine::FakeChannelSdk>();
        sdk = sdkRec.get();
        engine::ChannelSdk::install(std::move(sdkRec));
        core::G().message = core::makeService<core::MessageManager>();
        // The line is a view, so its text is copied into lines.
        engine::setLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        // The sink captures this, so it must not outlive the fixture.
        engine::setLogSink({});
        core::resetGlobals();
        engine::ChannelSdk::reset();
        engine::Audio::reset();
        engine::Device::reset();
        engine::FileUtils::reset();
    }

    // Keeps every message sent under the name.
    void listen(const core::MsgName& name) {
        // The tag "record:" plus the name lets a test add its own handler for the same message
        // beside this one.
        core::G().message->addMessage(this, name, "record:" + name.text(),
                                      [this](const engine::Json& m) { heard.push_back(m); });
    }
    [[nodiscard]] std::vector<engine::Json> heardOf(const std::string& name) const {
        std::vector<engine::Json> out;
        // Arrival order is kept; a message without "msg" reads as null and matches no name.
        for (const auto& m : heard)
            if (m.value("msg", engine::Json()) == name)
                out.push_back(m);
        return out;
    }
    // A file under the temp root, its folders made.
    void writeFile(const std::string& rel, const std::string& content) const {
        const std::filesystem::path path = tmp / rel;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the content can be read back
        // once this returns.
        std::ofstream(path, std::ios::binary) << content;
    }
    // Finds the text anywhere in any line logged since SetUp.
    [[nodiscard]] bool logged(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& l) { return l.find(text) != std::string::npos; });
    }

    engine::test::TempDir tmp;
    engine::RecordingAudio* audio = nullptr;
    engine::FakeChannelSdk* sdk = nullptr;
    std::vector<std::string> lines;
    std::vector<engine::Json> heard;
};
