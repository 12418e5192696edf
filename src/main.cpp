// The game binary: options, then the entry steps (the first error handler, the core start-up,
// the application object and its run), in a window or as a scenario run.
#include <cstdio>
#include <optional>
#include <variant>

#include "app/MyApp.h"
#include "core/ErrorHandler.h"
#include "core/global/Globals.h"
#include "core/init.h"
#include "engine/app/Application.h"
#include "engine/base/Guard.h"
#include "engine/scenario/ScenarioRunner.h"
#include "pimberly/init.h"

#ifndef PIM_DEFAULT_RES
#define PIM_DEFAULT_RES "res"
#endif

int main(int argc, char** argv) {
    auto parsed = engine::AppOptions::parse(argc, argv);
    if (auto* err = std::get_if<engine::AppOptions::Error>(&parsed)) {
        std::fputs(err->message.c_str(), err->exitCode == 0 ? stdout : stderr);
        return err->exitCode;
    }
    auto options = std::get<engine::AppOptions>(parsed);
    if (options.resDir.empty())
        options.resDir = PIM_DEFAULT_RES;

    std::variant<engine::Scenario, std::string> scenario;
    if (!options.scenarioFile.empty()) {
        scenario = engine::Scenario::load(options.scenarioFile);
        if (auto* err = std::get_if<std::string>(&scenario)) {
            std::fprintf(stderr, "%s\n", err->c_str());
            return 2;
        }
    }

    engine::Application application(options);
    if (!application.init())
        return 1;
    // The runner reads the log from here on, so the start-up's lines count for its expectations.
    std::optional<engine::ScenarioRunner> runner;
    if (!options.scenarioFile.empty())
        runner.emplace(application, options.shotsDir);

    core::installMainTrackback();
    engine::guarded([] {
        core::init();
        pim::registerGameModules(core::G().modules);
    });
    application.addShutdownStep(core::shutdown);
    app::MyApp myApp(&application);
    auto start = [&myApp] { myApp.run(); };
    int code = 0;
    if (!runner) {
        code = application.run(start);
    } else {
        engine::guarded(start);
        code = runner->run(std::get<engine::Scenario>(scenario));
    }
    application.shutdown();
    return code;
}
