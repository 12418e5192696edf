#pragma once
// Runs a scenario against the application, frame by frame on virtual time.
//
//   ScenarioRunner runner(app, "shots/");
//   int code = runner.run(scenario);   // 0 when every expectation held
#include <string>
#include <string_view>
#include <vector>

#include "engine/scenario/Scenario.h"

namespace engine {

class Application;

class ScenarioRunner {
public:
    ScenarioRunner(Application& app, std::string shotsDir);
    ~ScenarioRunner();
    // Returns the exit code: 0 when every step passed, 1 at the first failed expectation.
    int run(const Scenario& scenario);

private:
    bool runStep(const ScenarioStep& step, std::string& failure);
    bool expectAudio(const ScenarioStep& step, std::string& failure);
    void frames(int count);
    void note(std::string_view line);
    void watch(const Scenario& scenario);
    [[nodiscard]] bool seen(const std::string& text) const;

    Application& app_;
    std::string shotsDir_;
    struct Watched {
        std::string text;
        bool seen = false;
    };
    std::vector<std::string> startLines_;  // the lines before the scenario starts
    std::vector<Watched> watched_;         // the texts its expectations read
    bool watching_ = false;
};

}  // namespace engine
