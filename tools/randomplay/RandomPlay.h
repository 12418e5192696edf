#pragma once
// Seeded random play: a scenario file (docs/scenarios.md) of taps, drags, the back key and trips
// to the background, anywhere on the screen, with short waits between them. The same seed and
// step count give the same file with any standard library.
//
//   auto opts = std::get<randomplay::Options>(randomplay::Options::parse(argc, argv));
//   std::string scenario = randomplay::generate(opts);
#include <cstdint>
#include <string>
#include <variant>

namespace randomplay {

struct Options {
    std::uint32_t seed = 1;
    int steps = 1000;
    std::string platform;  // written as "# options: --platform NAME" when set
    std::string outFile;   // empty: standard output

    struct Error {
        std::string message;
        int exitCode;  // 0 for --help
    };
    static std::variant<Options, Error> parse(int argc, const char* const* argv);
    static std::string usage(const std::string& program);
};

// The design screen the steps fall on (origin at the bottom left).
inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;

// The whole scenario text; it ends by checking that no error handler ever printed its frame.
[[nodiscard]] std::string generate(const Options& options);

}  // namespace randomplay
