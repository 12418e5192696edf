/*
 * Carries a run from the command line to the exit code. make() yields either a Program or the code
 * to exit with, init() creates the application and, if a scenario was loaded, its runner, and
 * run() plays one or the other. app() and run() dereference app_, so init() must have succeeded
 * before them.
 */
#include "engine/program/Program.h"

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/base/Guard.h"
#include "engine/scenario/ScenarioRunner.h"

namespace engine {

std::variant<Program, int> Program::make(int argc, const char* const* argv, const Setup& setup) {
    auto parsed = AppOptions::parse(argc, argv);
    if (auto* err = std::get_if<AppOptions::Error>(&parsed)) {
        std::string text = err->message;
        if (setup.usage) {
            // The option's complaint, then the program's own usage rather than the game's.
            const std::string name = argc > 0 ? argv[0] : "";
            // For exit code 0 the usage replaces the whole text. Otherwise the first line of the
            // message is kept above it; without a line break find() gives npos and substr() keeps
            // everything.
            text = err->exitCode == 0 ? setup.usage(name)
                                      : text.substr(0, text.find('\n')) + "\n" + setup.usage(name);
        }
        std::fputs(text.c_str(), err->exitCode == 0 ? stdout : stderr);
        return err->exitCode;
    }
    Program program;
    program.options_ = std::get<AppOptions>(std::move(parsed));
    if (program.options_.resDir.empty())
        program.options_.resDir = setup.defaultRes;
    program.options_.requiredResFolders = setup.resFolders;
    if (!program.options_.scenarioFile.empty()) {
        auto loaded = Scenario::load(program.options_.scenarioFile);
        if (auto* err = std::get_if<std::string>(&loaded)) {
            std::fprintf(stderr, "%s\n", err->c_str());
            return 2;
        }
        program.scenario_ = std::get<Scenario>(std::move(loaded));
    }
    return program;
}

// These are defaulted here because the header only declares Application and ScenarioRunner, and
// unique_ptr needs the complete types to delete them.
Program::Program(Program&&) noexcept = default;
Program& Program::operator=(Program&&) noexcept = default;
Program::~Program() = default;

bool Program::init() {
    app_ = std::make_unique<Application>(options_);
    if (!app_->init())
        return false;
    if (scenario_)
        runner_ = std::make_unique<ScenarioRunner>(*app_, options_.shotsDir);
    return true;
}

int Program::run(const std::function<void()>& start) {
    int code = 0;
    if (runner_) {
        guarded(start);
        code = runner_->run(*scenario_);
    } else {
        code = app_->run(start);
    }
    // Both branches come through here, so the exit code waits in a local until the shutdown is
    // done.
    app_->shutdown();
    return code;
}

}  // namespace engine
