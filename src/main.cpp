// The game binary: options, then the entry steps (the first error handler, the core start-up,
// the application object and its run), in a window or as a scenario run.
#include <variant>

#include "app/MyApp.h"
#include "core/ErrorHandler.h"
#include "core/global/Globals.h"
#include "core/init.h"
#include "engine/app/Application.h"
#include "engine/base/Guard.h"
#include "engine/program/Program.h"
#include "pimberly/init.h"

#ifndef PIM_DEFAULT_RES
#define PIM_DEFAULT_RES "res"
#endif

int main(int argc, char** argv) {
    auto made = engine::Program::make(argc, argv, {.defaultRes = PIM_DEFAULT_RES, .resFolders = {"image"}});
    if (auto* code = std::get_if<int>(&made))
        return *code;
    auto& program = std::get<engine::Program>(made);
    if (!program.init())
        return 1;

    core::installMainTrackback();
    engine::guarded([&program] {
        core::init(program.app());
        pim::registerGameModules(core::G().modules);
    });
    app::MyApp myApp(&program.app());
    return program.run([&myApp] { myApp.run(); });
}
