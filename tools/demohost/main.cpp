// The demo host: demohost [host options] [the game's options]. A game centre in host mode that
// starts the word-card game, in a window or as a scenario run (see docs/host-mode.md).
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <variant>

#include "core/ErrorHandler.h"
#include "core/init.h"
#include "engine/app/Application.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/program/Program.h"
#include "tools/demohost/DemoHost.h"
#include "tools/demohost/DemoHostApp.h"
#include "tools/demohost/HostOptions.h"
#include "tools/demohost/LocalServer.h"
#include "tools/demohost/NetworkSettle.h"

#ifndef PIM_DEFAULT_RES
#define PIM_DEFAULT_RES "res"
#endif

namespace {

// The record of a seed file as JSON text; nothing (with a log line) when it is no record.
std::optional<std::string> seedRecord(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const auto record = in ? engine::decodeJson(text.str()) : std::nullopt;
    if (!record || !record->is_object()) {
        engine::logError("demohost: the seed " + path + " is no game record; the server starts empty");
        return std::nullopt;
    }
    return engine::encodeJson(*record);
}

}  // namespace

int main(int argc, char** argv) {
    auto parsedHost = demohost::HostOptions::parse(argc, argv);
    if (auto* err = std::get_if<demohost::HostOptions::Error>(&parsedHost)) {
        std::fputs(err->message.c_str(), err->exitCode == 0 ? stdout : stderr);
        return err->exitCode;
    }
    const auto hostOptions = std::get<demohost::HostOptions>(parsedHost);
    const auto args = hostOptions.argv();
    auto made = engine::Program::make(
        static_cast<int>(args.size()), args.data(),
        {.defaultRes = PIM_DEFAULT_RES, .resFolders = {"image"}, .usage = demohost::HostOptions::usage});
    if (auto* code = std::get_if<int>(&made))
        return *code;
    auto& program = std::get<engine::Program>(made);
    if (!program.init())
        return 1;
    auto& application = program.app();
    // The host keeps its own saved state and cache, apart from the standalone game's.
    if (program.options().dataDir.empty()) {
        auto& files = engine::FileUtils::instance();
        files.setWritablePath(files.writablePath() + "demohost/");
    }

    demohost::HostSettings settings;
    settings.password = demohost::HostSettings::passwordFromEnvironment();
    settings.userid = hostOptions.userId.value_or(settings.userid);
    std::unique_ptr<demohost::LocalServer> localServer;
    if (hostOptions.localServer) {
        localServer = std::make_unique<demohost::LocalServer>();
        if (localServer->port() < 0)
            return 1;
        settings.serverPort = localServer->port();
        settings.localServer = localServer.get();
        if (!hostOptions.serverSeed.empty())
            if (auto record = seedRecord(hostOptions.serverSeed))
                localServer->seed(std::to_string(settings.userid), "2", *record);
        for (const auto& [functionId, result] : hostOptions.serverResults)
            localServer->answerWith(functionId, result);
    } else if (hostOptions.serverPort) {
        settings.serverPort = *hostOptions.serverPort;
    }
    if (program.options().headless)
        application.addFrameService([](float) { demohost::NetworkSettle::settle(); });

    // The host outlives the run: program.run() ends the game centre and the core's services.
    demohost::DemoHost host(settings);
    core::installMainTrackback();
    engine::guarded([&] { host.startCore(application); });
    demohost::DemoHostApp hostApp(&application);
    return program.run([&host] { host.showGameCenter(); });
}
