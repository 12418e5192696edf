#pragma once
// Command-line options of the game binary.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AppOptions {
    bool headless = false;
    std::string scenarioFile;
    std::string shotsDir;
    std::string dataDir;     // the writable folder; empty = the user's data folder
    bool freshData = false;  // empty the writable folder first (scenario runs)
    std::string resDir;      // the resource root
    std::string platform;    // overrides the platform name
    std::uint32_t seed = 1;
    int width = 1024;
    int height = 768;
    int headlessFrames = 600;  // headless without a scenario: frames to run
    bool framesGiven = false;  // --frames given: a window also stops after that many
    // Set by the program, not by an option: folders the resource root must hold, not empty.
    std::vector<std::string> requiredResFolders;

    struct Error {
        std::string message;
        int exitCode;  // 0 for --help
    };
    // Options or a message to print (unknown options and missing values are errors).
    static std::variant<AppOptions, Error> parse(int argc, const char* const* argv);
    static std::string usage(const std::string& program);
};

}  // namespace engine
