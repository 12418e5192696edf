/*
 * Turns scenario text into a list of steps in one pass over the lines. The first word picks a
 * Shape from a table, and the shape decides how many numbers are read and whether the rest of the
 * line is a text or must be empty. Audio steps and times get a further check. Parsing stops at the
 * first bad line and returns its message in place of the Scenario, so a caller never gets a
 * half-read one.
 */
#include "engine/scenario/Scenario.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/scenario/AudioExpectation.h"

namespace engine {
namespace {

struct Shape {
    ScenarioStep::Kind kind;
    int numbers;     // how many numbers follow
    bool needsText;  // the rest of the line is a text
};

// The verbs of the format. A new one needs its entry here, a Kind, and a case in
// ScenarioRunner::runStep; without that case the step would pass unchecked.
const std::map<std::string, Shape>& shapes() {
    using K = ScenarioStep::Kind;
    static const std::map<std::string, Shape> m = {
        {"wait", {K::Wait, 1, false}},
        {"tap", {K::Tap, 2, false}},
        {"drag", {K::Drag, 5, false}},
        {"back", {K::Back, 0, false}},
        {"background", {K::Background, 0, false}},
        {"foreground", {K::Foreground, 0, false}},
        {"shot", {K::Shot, 0, true}},
        {"expect-scene", {K::ExpectScene, 0, true}},
        {"expect-music", {K::ExpectMusic, 0, true}},
        {"expect-effect", {K::ExpectEffect, 0, true}},
        {"alert", {K::Alert, 1, false}},
        {"expect-log", {K::ExpectLog, 0, true}},
        {"expect-no-log", {K::ExpectNoLog, 0, true}},
        {"expect-exit", {K::ExpectExit, 0, false}},
        {"expect-text", {K::ExpectText, 0, true}},
        {"expect-no-text", {K::ExpectNoText, 0, true}},
    };
    return m;
}

std::optional<AudioExpectation::Channel> audioChannel(ScenarioStep::Kind kind) {
    if (kind == ScenarioStep::Kind::ExpectMusic)
        return AudioExpectation::Channel::Music;
    if (kind == ScenarioStep::Kind::ExpectEffect)
        return AudioExpectation::Channel::Effect;
    return std::nullopt;
}

// Carriage returns go too, so files with CRLF line ends parse the same.
std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return "";
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

std::variant<Scenario, std::string> Scenario::parse(const std::string& text, const std::string& fileName) {
    Scenario sc;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trim(raw);
        // Skipped lines have already been counted, so messages keep the file's own numbering. A #
        // further along the line is no comment but part of the step.
        if (line.empty() || line.front() == '#')
            continue;
        auto where = [&](const std::string& m) { return fileName + ":" + std::to_string(lineNo) + ": " + m; };
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        auto it = shapes().find(verb);
        if (it == shapes().end())
            return where("unknown step '" + verb + "'");
        ScenarioStep step{it->second.kind, lineNo, {}, {}};
        for (int i = 0; i < it->second.numbers; ++i) {
            std::string w;
            if (!(words >> w))
                return where("'" + verb + "' needs " + std::to_string(it->second.numbers) + " numbers");
            char* end = nullptr;
            float v = std::strtof(w.c_str(), &end);
            // The whole word must be a number: for '12px' strtof stops at the p and the step is
            // refused.
            if (end == w.c_str() || *end != '\0')
                return where("not a number: '" + w + "'");
            step.numbers.push_back(v);
        }
        std::string rest;
        std::getline(words, rest);
        rest = trim(rest);
        if (it->second.needsText) {
            if (rest.empty())
                return where("'" + verb + "' needs a text");
            step.text = rest;
        } else if (!rest.empty()) {
            // 'tap 10 20 30' ends here with rest '30'.
            return where("unexpected '" + rest + "' after '" + verb + "'");
        }
        if (auto channel = audioChannel(step.kind))
            if (auto bad = AudioExpectation::malformed(*channel, step.text))
                return where(*bad);
        // The single number of wait and the fifth of drag are the seconds, so the time is last in
        // both.
        const bool timed = step.kind == ScenarioStep::Kind::Wait || step.kind == ScenarioStep::Kind::Drag;
        if (timed && step.numbers.back() < 0)
            return where("a time cannot be negative");
        sc.steps.push_back(std::move(step));
    }
    return sc;
}

// The path doubles as the file name in the messages.
std::variant<Scenario, std::string> Scenario::load(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        return path + ": cannot be read";
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), path);
}

}  // namespace engine
