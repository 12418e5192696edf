/*
 * Gives audio tests a private folder of generated sounds and a record of what was logged. SetUp
 * makes the folder, points resource lookup at it and then diverts the log; TearDown undoes this. A
 * derived fixture that overrides SetUp has to call this one before writing files, because the
 * writers need the folder to exist.
 */
#pragma once
// A temporary resource folder per test, installed as FileUtils' only search path, with a small
// WAV writer and the log captured.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"

class AudioFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name together keep tests that run in parallel out of each
        // other's folders.
        root_ = std::filesystem::temp_directory_path() / ("h2-audio-" + std::to_string(::getpid()) + "-" +
                                                          info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "music");
        auto files = std::make_unique<engine::FileUtils>();
        files->setSearchPaths({root_.string() + "/"});
        engine::FileUtils::install(std::move(files));
        oldSink_ =
            engine::setLogSink([this](engine::LogLevel, std::string_view l) { lines_.emplace_back(l); });
    }
    void TearDown() override {
        // The sink goes back first because the diverted one captures this fixture. Messages logged
        // by the resets below then no longer land in lines_.
        engine::setLogSink(oldSink_);
        engine::Audio::reset();
        engine::FileUtils::reset();
        std::filesystem::remove_all(root_);
    }

    // A mono 16-bit tone of the given length, at resource name `name`.
    void writeWav(const std::string& name, double seconds = 0.5) {
        const std::uint32_t rate = 22050;
        const auto samples = static_cast<std::uint32_t>(rate * seconds);
        std::string out;  // a string, not a byte vector: GCC 12 warns falsely on the latter
        auto put32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i)
                out.push_back(static_cast<char>(v >> (8 * i)));
        };
        auto put16 = [&](std::uint16_t v) {
            out.push_back(static_cast<char>(v));
            out.push_back(static_cast<char>(v >> 8));
        };
        auto tag = [&](const char* t) { out.append(t, 4); };
        tag("RIFF");
        // The size counts all that follows this field: 4 for WAVE, 24 for the fmt chunk, 8 for the
        // data header, then the samples. Half a second is 11025 samples, so 36 + 22050 = 22086.
        put32(36 + samples * 2);
        tag("WAVE");
        tag("fmt ");
        put32(16);
        put16(1);  // PCM
        put16(1);  // mono
        put32(rate);
        put32(rate * 2);
        put16(2);
        put16(16);
        tag("data");
        put32(samples * 2);
        // The step of 0.06 radians a sample gives a tone of about 210 Hz. Negative values go
        // through a signed type first, since converting a negative double straight to unsigned is
        // undefined.
        for (std::uint32_t i = 0; i < samples; ++i)
            put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.06))));
        std::ofstream(root_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    }
    void writeGarbage(const std::string& name) {
        std::ofstream(root_ / name) << "this is not a sound file at all";
    }

    // Counts matching lines, not matches: a line holding the text twice adds one.
    [[nodiscard]] int countLogged(const std::string& part) const {
        int n = 0;
        for (const auto& l : lines_)
            n += l.find(part) != std::string::npos;
        return n;
    }

    std::filesystem::path root_;
    std::vector<std::string> lines_;
    engine::LogSink oldSink_;
};
