// What the game's and the demo host's main share: the command line and the scenario file are
// read before anything starts; a wrong one ends with its exit code and the caller's usage.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "../filesystem/TempDir.h"
#include "engine/program/Program.h"

namespace {

using engine::Program;

// Calls Program::make as main would, with argc and argv built from a list. The list is taken by
// value, so the insertion below leaves a case's own args untouched and c.args[0] still names its
// option.
std::variant<Program, int> make(std::vector<const char*> args,
                                const Program::Setup& setup = {"res", {}, {}}) {
    // argv[0] is the program's name, so the options have to start at index 1.
    args.insert(args.begin(), "prog");
    return Program::make(static_cast<int>(args.size()), args.data(), setup);
}

TEST(Program, AWrongCommandLineOrScenarioEndsWithItsCodeBeforeAnythingStarts) {
    engine::test::TempDir tmp;
    struct Case {
        std::vector<const char*> args;
        int code;
    };
    // Named rather than built inside the loop's list, because the case keeps only the pointer from
    // c_str() and the string must outlive it.
    const std::string missing = tmp / "none.txt";
    for (const Case& c : {Case{{"--help"}, 0}, Case{{"--bogus"}, 2}, Case{{"--frames", "x"}, 2},
                          Case{{"--scenario", missing.c_str()}, 2}}) {
        auto made = make(c.args);
        ASSERT_TRUE(std::holds_alternative<int>(made)) << c.args[0];
        EXPECT_EQ(std::get<int>(made), c.code) << c.args[0];
    }
}

TEST(Program, TheCallersUsageAndResourceRootApply) {
    std::vector<std::string> asked;
    // The callback records each name it is asked about, which shows both that it ran and how
    // often.
    const Program::Setup setup{"/opt/game/res", {"image"}, [&](const std::string& name) {
                                   asked.push_back(name);
                                   return std::string("usage: host\n");
                               }};
    EXPECT_EQ(std::get<int>(make({"--bogus"}, setup)), 2);
    // One entry means the usage was requested once, with argv[0] as the name.
    EXPECT_EQ(asked, std::vector<std::string>{"prog"});

    auto made = make({"--headless"}, setup);
    ASSERT_TRUE(std::holds_alternative<Program>(made));
    const auto& options = std::get<Program>(made).options();
    EXPECT_EQ(options.resDir, "/opt/game/res");
    EXPECT_EQ(options.requiredResFolders, std::vector<std::string>{"image"});
    // The setup's folder is only a default: --res on the command line wins over it.
    EXPECT_EQ(std::get<Program>(make({"--res", "/x/res"}, setup)).options().resDir, "/x/res");
}

}  // namespace
