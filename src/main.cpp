// The game binary: options, the application loop, and either a window or a scenario run.
#include <cstdio>
#include <variant>

#include "engine/app/Application.h"
#include "engine/base/Guard.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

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
    if (options.resDir.empty()) options.resDir = PIM_DEFAULT_RES;

    std::variant<engine::Scenario, std::string> scenario;
    if (!options.scenarioFile.empty()) {
        scenario = engine::Scenario::load(options.scenarioFile);
        if (auto* err = std::get_if<std::string>(&scenario)) {
            std::fprintf(stderr, "%s\n", err->c_str());
            return 2;
        }
    }

    engine::Application app(options);
    if (!app.init()) return 1;
    auto start = [] {
        auto scene = engine::Scene::create();
        scene->setName("BaseScene");
        engine::Director::instance().runWithScene(std::move(scene));
    };
    if (options.scenarioFile.empty()) return app.run(start);

    engine::ScenarioRunner runner(app, options.shotsDir);
    engine::guarded(start);
    return runner.run(std::get<engine::Scenario>(scenario));
}
