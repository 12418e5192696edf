/*
 * Checks the generator of random play scenarios by making texts from a seed, a step count and a
 * platform, then reading them back through the real scenario parser. The parsed steps are counted
 * by kind and their coordinates measured, which shows that a long journey is varied and covers the
 * screen. Other tests compare the raw texts to show that equal seeds repeat a journey and that a
 * longer one extends a shorter one. The command line is tested apart, through its options or its
 * exit code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/scenario/Scenario.h"
#include "tools/randomplay/RandomPlay.h"

namespace randomplay {
namespace {

using Kind = engine::ScenarioStep::Kind;

Options play(std::uint32_t seed, int steps, std::string platform = {}) {
    Options o;
    o.seed = seed;
    o.steps = steps;
    o.platform = std::move(platform);
    return o;
}

// The parser gives either a scenario or an error text. The text is read only when the check fails,
// as reading it from a good result would throw. After a failure the list is empty, so callers can
// go on.
std::vector<engine::ScenarioStep> parsed(const Options& o) {
    auto r = engine::Scenario::parse(generate(o), "random.txt");
    EXPECT_TRUE(std::holds_alternative<engine::Scenario>(r)) << std::get<std::string>(r);
    return std::holds_alternative<engine::Scenario>(r) ? std::get<engine::Scenario>(r).steps
                                                       : std::vector<engine::ScenarioStep>{};
}

// Drops the first line, so that journeys are compared by what follows it. Without a line break
// npos + 1 is 0 and the whole text comes back.
std::string afterHeader(const std::string& text) {
    return text.substr(text.find('\n') + 1);
}

TEST(RandomPlay, PlaysEveryKindOfStepOverTheWholeScreenAndChecksTheErrorHandlers) {
    const auto steps = parsed(play(7, 20000));
    std::map<Kind, int> count;
    // The limits start far outside the screen on the wrong side, so the first point replaces them.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& s : steps) {
        ++count[s.kind];
        if (s.kind != Kind::Tap && s.kind != Kind::Drag)
            continue;
        // The numbers are read as x, y pairs; a single one left at the end is skipped.
        for (std::size_t i = 0; i + 1 < s.numbers.size(); i += 2) {
            minX = std::min(minX, s.numbers[i]);
            maxX = std::max(maxX, s.numbers[i]);
            minY = std::min(minY, s.numbers[i + 1]);
            maxY = std::max(maxY, s.numbers[i + 1]);
        }
    }
    for (Kind k : {Kind::Tap, Kind::Drag, Kind::Back, Kind::Background, Kind::Wait})
        EXPECT_GT(count[k], 20) << static_cast<int>(k);
    // A trip to the background must come back, or the steps after it would play to a sleeping app.
    EXPECT_EQ(count[Kind::Foreground], count[Kind::Background]);
    // Each step is one action, a trip to the background or a long wait, and a pause after it.
    EXPECT_EQ(count[Kind::Tap] + count[Kind::Drag] + count[Kind::Back] + count[Kind::Wait], 2 * 20000);
    // On the screen, and reaching its edges.
    EXPECT_GE(minX, 0);
    EXPECT_LT(maxX, kScreenWidth);
    EXPECT_GE(minY, 0);
    EXPECT_LT(maxY, kScreenHeight);
    EXPECT_LT(minX, 20);
    EXPECT_GT(maxX, kScreenWidth - 20);
    EXPECT_LT(minY, 20);
    EXPECT_GT(maxY, kScreenHeight - 20);
    EXPECT_GT(maxY, kScreenHeight - 20);

    // Stops before the indexing below could reach in front of the list.
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[steps.size() - 2].kind, Kind::ExpectNoLog);
    EXPECT_EQ(steps[steps.size() - 2].text, "----------------core--------------------");
    EXPECT_EQ(steps.back().text, std::string(40, '-'));
}

TEST(RandomPlay, TheSeedFixesTheJourneyAndALongerOneStartsAsTheShorterOne) {
    const std::string a = generate(play(11, 300));
    EXPECT_EQ(a, generate(play(11, 300)));
    EXPECT_NE(afterHeader(a), afterHeader(generate(play(12, 300))));

    const std::string shortBody = afterHeader(a), longBody = afterHeader(generate(play(11, 600)));
    // The closing checks follow the last step, so the short text is cut there; with them it could
    // not be the beginning of the longer one.
    const std::string shortSteps = shortBody.substr(0, shortBody.find("expect-no-log"));
    // rfind from position 0 tests whether the text begins with the given part.
    EXPECT_EQ(longBody.rfind(shortSteps, 0), 0u);
    EXPECT_EQ(parsed(play(11, 0)).size(), 2u);  // only the checks
}

TEST(RandomPlay, APlatformBecomesTheOptionsLineTheScenarioRunnersRead) {
    const std::string phone = generate(play(1, 3, "android"));
    EXPECT_EQ(phone.rfind("# options: --platform android\n", 0), 0u);
    EXPECT_EQ(generate(play(1, 3)).rfind("# options:", 0), std::string::npos);
}

TEST(RandomPlay, ReadsItsOptionsAndRefusesBadOnes) {
    const char* good[] = {"randomplay", "--seed",  "42", "--steps", "80000",
                          "--platform", "android", "-o", "x.txt"};
    auto r = Options::parse(9, good);
    ASSERT_TRUE(std::holds_alternative<Options>(r));
    const auto& o = std::get<Options>(r);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.steps, 80000);
    EXPECT_EQ(o.platform, "android");
    EXPECT_EQ(o.outFile, "x.txt");

    // A missing value, text for a number, a negative count, "1e3" and an unknown option are
    // refused with exit code 2.
    const std::vector<std::vector<const char*>> bad = {
        {"randomplay", "--seed"},         {"randomplay", "--seed", "x1"}, {"randomplay", "--steps", "-5"},
        {"randomplay", "--steps", "1e3"}, {"randomplay", "--speed", "2"},
    };
    for (const auto& args : bad) {
        auto e = Options::parse(static_cast<int>(args.size()), args.data());
        ASSERT_TRUE(std::holds_alternative<Options::Error>(e)) << args.back();
        EXPECT_EQ(std::get<Options::Error>(e).exitCode, 2) << args.back();
    }
    const char* help[] = {"randomplay", "--help"};
    // Help also comes back as an Error, since nothing is to be generated, but with exit code 0.
    EXPECT_EQ(std::get<Options::Error>(Options::parse(2, help)).exitCode, 0);
}

}  // namespace
}  // namespace randomplay
