#pragma once
// What the game and the demo host share around their own start-up: the command line, the
// scenario file, the application, and the end of a run (the window's or the headless frames,
// or the scenario's steps), followed by the shutdown in its one order.
//
//   auto made = engine::Program::make(argc, argv, {.defaultRes = "res", .resFolders = {"image"}});
//   if (auto* code = std::get_if<int>(&made)) return *code;
//   auto& program = std::get<engine::Program>(made);
//   if (!program.init()) return 1;
//   /* the program's own start-up on program.app() */
//   return program.run([] { /* the first scene */ });
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/scenario/Scenario.h"

namespace engine {

class Application;
class ScenarioRunner;

class Program {
public:
    struct Setup {
        std::string defaultRes;               // the resource root when --res is not given
        std::vector<std::string> resFolders;  // folders a resource root must hold
        // The usage printed under a wrong option; the game's own when empty.
        std::function<std::string(const std::string& program)> usage;
    };

    // The options and the scenario file's steps, or the exit code once the message is printed
    // (0 for --help, 2 for a wrong option or a scenario file that cannot be read).
    static std::variant<Program, int> make(int argc, const char* const* argv, const Setup& setup);

    Program(Program&&) noexcept;
    Program& operator=(Program&&) noexcept;
    ~Program();

    // Starts the application; false (with a log line) when it cannot. A scenario's runner keeps
    // the log from here on, so the start-up's lines count for its expectations.
    bool init();
    [[nodiscard]] Application& app() { return *app_; }
    [[nodiscard]] const AppOptions& options() const { return options_; }
    // start(), then the frames or the scenario's steps; then the shutdown. The exit code.
    int run(const std::function<void()>& start);

private:
    Program() = default;

    AppOptions options_;
    std::optional<Scenario> scenario_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<ScenarioRunner> runner_;
};

}  // namespace engine
