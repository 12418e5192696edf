/*
 * Turns the command line into an AppOptions value, or into an Error holding the text to print and
 * the exit code. parse() walks the arguments once from left to right and stops at the first one it
 * cannot accept, so no partly filled options come back. When an option is repeated, the later
 * value replaces the earlier one. Nothing here touches files or the platform; folders and names
 * are only stored.
 */
#include "engine/app/AppOptions.h"

#include <charconv>
#include <string_view>

namespace engine {
namespace {

bool toInt(std::string_view s, long long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The number must use up the whole text: "12" passes, while "12x", "+12" and an empty text
    // fail, as does a value too large for long long.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

std::string AppOptions::usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --headless          no window and no sound card; fixed 1/60 s steps\n"
           "  --scenario FILE     run a scenario file (implies --headless)\n"
           "  --shots DIR         where scenario screenshots go (default: shots/)\n"
           "  --data-dir DIR      the writable folder (saved state, device id)\n"
           "  --fresh-data        empty the writable folder before starting\n"
           "  --res DIR           the resource root (default: the generated res/ beside the binary)\n"
           "  --platform NAME     report this platform name (android, ios, windows, mac, linux)\n"
           "  --seed N            seed of the random source in headless runs (default 1)\n"
           "  --size WxH          window or offscreen size in pixels (default 1024x768)\n"
           "  --frames N          frames to run without a scenario (headless default 600; a\n"
           "                      window runs until it is closed unless this is given)\n"
           "  --help              this text\n";
}

std::variant<AppOptions, AppOptions::Error> AppOptions::parse(int argc, const char* const* argv) {
    AppOptions o;
    const std::string program = argc > 0 ? argv[0] : "pimberly";
    // Code 2 marks a usage error; --help builds its own Error with code 0 because it is no
    // failure.
    auto fail = [&](const std::string& m) { return Error{m + "\n" + usage(program), 2}; };
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it again as an option. The argument is taken as it stands, even if it begins with
        // dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc)
                return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--help" || a == "-h")
            return Error{usage(program), 0};
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fresh-data") {
            o.freshData = true;
        } else if (a == "--scenario") {
            if (!value(o.scenarioFile))
                return fail("--scenario needs a file");
            // A scenario turns headless on wherever it stands on the line, and no option turns it
            // off again.
            o.headless = true;
        } else if (a == "--shots") {
            if (!value(o.shotsDir))
                return fail("--shots needs a folder");
        } else if (a == "--data-dir") {
            if (!value(o.dataDir))
                return fail("--data-dir needs a folder");
        } else if (a == "--res") {
            if (!value(o.resDir))
                return fail("--res needs a folder");
        } else if (a == "--platform") {
            // An empty name is refused because an empty platform field means that the name is not
            // overridden.
            if (!value(o.platform) || o.platform.empty())
                return fail("--platform needs a name");
        } else if (a == "--seed") {
            if (!value(v) || !toInt(v, n) || n < 0)
                return fail("--seed needs a whole number");
            o.seed = static_cast<std::uint32_t>(n);
        } else if (a == "--frames") {
            if (!value(v) || !toInt(v, n) || n < 0)
                return fail("--frames needs a whole number");
            o.headlessFrames = static_cast<int>(n);
            // The count alone cannot tell a given 600 from the default, so this flag tells a
            // window run to stop as well.
            o.framesGiven = true;
        } else if (a == "--size") {
            long long w = 0, h = 0;
            // A missing value is treated like a missing "x", so both end in the same message.
            // "800x600" splits at index 3 into 800 and 600; "800x600x2" fails because "600x2" is
            // not a whole number.
            auto x = value(v) ? v.find('x') : std::string::npos;
            if (x == std::string::npos || !toInt(std::string_view(v).substr(0, x), w) ||
                !toInt(std::string_view(v).substr(x + 1), h) || w < 64 || h < 64)
                return fail("--size needs WxH, e.g. 1024x768");
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else {
            return fail("unknown option: " + std::string(a));
        }
    }
    return o;
}

}  // namespace engine
