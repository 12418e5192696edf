#include <gtest/gtest.h>

#include <fstream>

#include "engine/data/Json.h"
#include "engine/data/Md5.h"
#include "tests/engine/filesystem/TempDir.h"

namespace engine {
namespace {

TEST(Json, DecodesWholeValuesOnly) {
    auto v = decodeJson(R"( {"b":1,"a":[1,2,{"c":null}]} )");
    ASSERT_TRUE(v);
    EXPECT_EQ(encodeJson(*v), R"({"b":1,"a":[1,2,{"c":null}]})");  // field order kept
    for (const char* bad : {"", "   ", "{", "{\"a\":1} x", "{\"a\":1}{}", "nil", "<html>", "{'a':1}"})
        EXPECT_FALSE(decodeJson(bad)) << bad;
    EXPECT_EQ(decodeJson("3"), Json(3));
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
    EXPECT_FALSE(md5File(dir / "missing"));
}

}  // namespace
}  // namespace engine
