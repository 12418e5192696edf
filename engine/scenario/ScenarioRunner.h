#pragma once
// Runs a scenario against the application, frame by frame on virtual time.
//
//   ScenarioRunner runner(app, "shots/");
//   int code = runner.run(scenario);   // 0 when every expectation held
#include <string>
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
    [[nodiscard]] const std::vector<std::string>& logLines() const { return lines_; }

private:
    bool runStep(const ScenarioStep& step, std::string& failure);
    bool expectAudio(const ScenarioStep& step, std::string& failure);
    void frames(int count);

    Application& app_;
    std::string shotsDir_;
    std::vector<std::string> lines_;
};

}  // namespace engine
