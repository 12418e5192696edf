/*
 * Pins down which JSON text decodes, how deep it may nest, that encoding keeps field order and
 * does not throw, and that hashing a file gives the digest of its bytes. Decoding and file hashing
 * answer with an optional, so refused input shows up as an empty result; the depth test also
 * watches the log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Md5.h"
#include "tests/engine/filesystem/TempDir.h"

namespace engine {
namespace {

TEST(Json, DecodesWholeValuesOnly) {
    auto v = decodeJson(R"( {"b":1,"a":[1,2,{"c":null}]} )");
    ASSERT_TRUE(v);
    EXPECT_EQ(encodeJson(*v), R"({"b":1,"a":[1,2,{"c":null}]})");  // field order kept
    // A valid prefix is not enough: trailing text or a second value makes the whole input fail, as
    // do blank input and single quotes.
    for (const char* bad : {"", "   ", "{", "{\"a\":1} x", "{\"a\":1}{}", "nil", "<html>", "{'a':1}"})
        EXPECT_FALSE(decodeJson(bad)) << bad;
    EXPECT_EQ(decodeJson("3"), Json(3));
}

// A value deeper than the bound would parse, but its first copy would overflow the stack.
TEST(Json, TextNestedPastTheBoundIsNoJsonAndSaysSo) {
    std::vector<std::string> errors;
    const LogSink before = setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
    auto arrays = [](std::size_t d) { return std::string(d, '[') + std::string(d, ']'); };
    // Nests d objects around the number 1: for d = 2 the text is {"a":{"a":1}}.
    auto records = [](std::size_t d) {
        std::string text;
        for (std::size_t i = 0; i < d; ++i)
            text += "{\"a\":";
        return text + "1" + std::string(d, '}');
    };
    const std::size_t bound = kMaxJsonDepth;
    const struct {
        std::size_t depth;
        bool decodes;
    } cases[] = {{1, true}, {bound - 1, true}, {bound, true}, {bound + 1, false}, {100000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        errors.clear();
        // The third text spends one level on the outer array and the rest on records, so all three
        // nest exactly c.depth deep; at depth 1 it is just [1].
        for (const std::string& text :
             {arrays(c.depth), records(c.depth), "[" + records(c.depth - 1) + "]"}) {
            const auto v = decodeJson(text);
            EXPECT_EQ(v.has_value(), c.decodes);
            if (v) {
                EXPECT_EQ(encodeJson(Json(*v)), text);  // copied and encoded whole
            }
        }
        // One error line for each of the three refused texts, and none when they decode.
        EXPECT_EQ(errors.size(), c.decodes ? 0u : 3u);
    }
    EXPECT_NE(errors.back().find("nested deeper than 512"), std::string::npos) << errors.back();

    // Brackets inside a string are text, after an escaped quote too.
    const std::string deepText = "[\"\\\"" + std::string(100000, '[') + "\",\"" + std::string(9, ']') + "\"]";
    const auto v = decodeJson(deepText);
    ASSERT_TRUE(v);
    // The escaped quote decodes to one character, so the size is 1 + 100000.
    EXPECT_EQ((*v)[0].get<std::string>().size(), 100001u);
    setLogSink(before);
}

TEST(Json, EncodeNeverThrowsOnBadUtf8) {
    Json v = {{"k", std::string("\xff\xfe")}};
    EXPECT_NO_THROW((void)encodeJson(v));
}

TEST(Md5, KnownVectorsAndFile) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");

    test::TempDir dir;
    std::string path = dir / "f.bin";
    std::string big(200000, 'q');
    std::ofstream(path, std::ios::binary) << big;
    EXPECT_EQ(md5File(path), md5Hex(big));
    // A file that cannot be read gives an empty optional, not the digest of empty input.
    EXPECT_FALSE(md5File(dir / "missing"));
}

}  // namespace
}  // namespace engine
