/*
 * Turns command-line options into the text of a random scenario. Options::parse yields either the
 * options or a message with an exit code, and generate writes the header lines, lets Steps append
 * one action after another, and closes with the log checks. All steps draw from the one generator
 * that Steps holds, so an added draw or a changed range alters what follows for the same seed.
 */
#include "tools/randomplay/RandomPlay.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#include "engine/device/Random.h"

namespace randomplay {
namespace {

template <typename T>
bool parseNumber(std::string_view text, T& out) {
    // from_chars skips no spaces and takes no plus sign; the end check also turns away trailing
    // text such as "12x".
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Times in whole hundredths, so the file reads the same everywhere.
std::string seconds(int hundredths) {
    char buf[16];
    // The remainder is padded to two digits: 5 gives "0.05" and 142 gives "1.42".
    std::snprintf(buf, sizeof buf, "%d.%02d", hundredths / 100, hundredths % 100);
    return buf;
}

class Steps {
public:
    explicit Steps(std::uint32_t seed) : random_(seed) {}

    // One action, then a pause for the game to answer it.
    void next(std::string& out) {
        // Each bound is cumulative, so the shares are 55 taps, 25 drags, 10 back keys, 5 trips to
        // the background and 5 long waits in 100.
        const int roll = random_.next(1, 100);
        if (roll <= 55)
            out += "tap " + point() + "\n";
        else if (roll <= 80)
            out += "drag " + point() + " " + point() + " " + seconds(random_.next(5, 100)) + "\n";
        else if (roll <= 90)
            out += "back\n";
        else if (roll <= 95)
            out += "background\nwait " + seconds(random_.next(5, 300)) + "\nforeground\n";
        else
            out += "wait " + seconds(random_.next(100, 400)) + "\n";  // let a clip or a walk finish
        out += "wait " + seconds(random_.next(2, 60)) + "\n";
    }

private:
    std::string point() {
        // The upper bound is itself a possible draw, hence the - 1: x ends at 1023 and y at 767.
        return std::to_string(random_.next(0, kScreenWidth - 1)) + " " +
               std::to_string(random_.next(0, kScreenHeight - 1));
    }

    engine::Random random_;
};

}  // namespace

std::variant<Options, Options::Error> Options::parse(int argc, const char* const* argv) {
    Options o;
    const std::string program = argc > 0 ? argv[0] : "randomplay";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Arguments are read left to right and the first error returns, so help is shown only if
        // nothing before it was wrong.
        if (arg == "--help" || arg == "-h")
            return Error{usage(program), 0};
        if (arg != "--seed" && arg != "--steps" && arg != "--platform" && arg != "-o")
            return Error{"unknown option '" + std::string(arg) + "'\n" + usage(program), 2};
        if (i + 1 >= argc)
            return Error{std::string(arg) + " needs a value\n", 2};
        // The next argument is taken whatever it looks like: "-o --seed" names a file "--seed". A
        // repeated option keeps its last value.
        const std::string_view value = argv[++i];
        if (arg == "--seed" && !parseNumber(value, o.seed))
            return Error{"--seed needs a whole number, not '" + std::string(value) + "'\n", 2};
        // 0 is accepted and gives a scenario of header and closing checks alone.
        if (arg == "--steps" && (!parseNumber(value, o.steps) || o.steps < 0))
            return Error{"--steps needs a count, not '" + std::string(value) + "'\n", 2};
        if (arg == "--platform")
            o.platform = value;
        if (arg == "-o")
            o.outFile = value;
    }
    return o;
}

std::string Options::usage(const std::string& program) {
    return "usage: " + program + " [--seed S] [--steps N] [--platform NAME] [-o FILE]\n";
}

std::string generate(const Options& options) {
    std::string out;
    if (!options.platform.empty())
        out += "# options: --platform " + options.platform + "\n";
    out += "# Random play: seed " + std::to_string(options.seed) + ", " + std::to_string(options.steps) +
           " steps.\n";
    Steps steps(options.seed);
    for (int i = 0; i < options.steps; ++i)
        steps.next(out);
    // The error handlers frame what they print with these lines.
    out += "expect-no-log ----------------core--------------------\n";
    out += "expect-no-log " + std::string(40, '-') + "\n";
    return out;
}

}  // namespace randomplay
