/*
 * Parses scenario texts and checks both outcomes of the parser: a Scenario with its steps in
 * order, or a message string. No application runs here, so the steps are inspected and not carried
 * out. The first test covers accepted lines, the second the refusals.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/scenario/Scenario.h"

using engine::Scenario;
using Kind = engine::ScenarioStep::Kind;

TEST(Scenario, ParsesEveryStepAndSkipsComments) {
    auto r = Scenario::parse(
        "# a journey\nwait 1.5\ntap 10 20\ndrag 1 2 3 4 0.5\nback\nbackground\nforeground\n"
        "shot map 1\nexpect-scene MapScene\nalert 1\nexpect-log 播放点击音效\nexpect-no-log "
        "boom\nexpect-exit\nexpect-music music/a.mp3 loop\nexpect-effect none\n",
        "j.txt");
    ASSERT_TRUE(std::holds_alternative<Scenario>(r)) << std::get<std::string>(r);
    const auto& steps = std::get<Scenario>(r).steps;
    // Fifteen lines give fourteen steps, since the comment takes no slot: wait is step 0 and drag
    // is step 2.
    ASSERT_EQ(steps.size(), 14u);
    EXPECT_EQ(steps[0].kind, Kind::Wait);
    EXPECT_FLOAT_EQ(steps[0].numbers[0], 1.5f);
    EXPECT_EQ(steps[2].numbers.size(), 5u);
    // The text is the whole rest of the line, inner space included.
    EXPECT_EQ(steps[6].text, "map 1");
    EXPECT_EQ(steps[9].text, "播放点击音效");
    EXPECT_EQ(steps[11].kind, Kind::ExpectExit);
    EXPECT_EQ(steps[12].kind, Kind::ExpectMusic);
    EXPECT_EQ(steps[12].text, "music/a.mp3 loop");
    EXPECT_EQ(steps[13].kind, Kind::ExpectEffect);
}

TEST(Scenario, RefusesMalformedLinesWithTheirPlace) {
    struct Bad {
        const char* text;
        const char* message;
    };
    for (const Bad& b :
         {Bad{"jump 1", "x.txt:1: unknown step 'jump'"}, Bad{"\ntap 1", "x.txt:2: 'tap' needs 2 numbers"},
          Bad{"wait soon", "x.txt:1: not a number: 'soon'"}, Bad{"back now", "x.txt:1: unexpected 'now'"},
          Bad{"shot", "x.txt:1: 'shot' needs a text"}, Bad{"wait -1", "x.txt:1: a time cannot be negative"},
          Bad{"expect-music a.mp3 twice", "x.txt:1: 'expect-music' takes a file, loop or once, or none"},
          Bad{"expect-music none loop", "x.txt:1: 'expect-music' takes"},
          Bad{"expect-effect a.mp3 b.mp3", "x.txt:1: 'expect-effect' takes one file or none"}}) {
        auto r = Scenario::parse(b.text, "x.txt");
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << b.text;
        // rfind from position 0 is a prefix test, which lets a case give just the start of a
        // longer message.
        EXPECT_EQ(std::get<std::string>(r).rfind(b.message, 0), 0u) << std::get<std::string>(r);
    }
}
