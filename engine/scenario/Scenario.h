#pragma once
// A scenario: plain text, one step a line, run headless on virtual time (see docs/scenarios.md).
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct ScenarioStep {
    enum class Kind {
        Wait,         // wait SECONDS
        Tap,          // tap X Y
        Drag,         // drag X1 Y1 X2 Y2 SECONDS
        Back,         // back
        Background,   // background
        Foreground,   // foreground
        Shot,         // shot NAME
        ExpectScene,  // expect-scene NAME
        // expect-music FILE [loop|once] | none; expect-effect FILE | none (the recorded audio)
        ExpectMusic,
        ExpectEffect,
        Alert,        // alert BUTTON    answers the pending native alert
        ExpectLog,    // expect-log TEXT    a log line since the start contains TEXT
        ExpectNoLog,  // expect-no-log TEXT
        ExpectExit,   // expect-exit    the game has ended
        // expect-text TEXT | expect-no-text TEXT: a label showing on the running scene contains TEXT
        ExpectText,
        ExpectNoText,
    };
    Kind kind;
    int line = 0;
    std::vector<float> numbers;
    std::string text;
};

struct Scenario {
    std::vector<ScenarioStep> steps;

    // Steps, or "FILE:LINE: message" for the first malformed line. '#' starts a comment.
    static std::variant<Scenario, std::string> parse(const std::string& text, const std::string& fileName);
    static std::variant<Scenario, std::string> load(const std::string& path);
};

}  // namespace engine
