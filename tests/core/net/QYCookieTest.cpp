// Reading a reply's cookie-file text into the jar and writing the jar back as a header.
#include "core/net/QYCookie.h"

#include <gtest/gtest.h>

namespace {

using core::QYCookie;
using engine::Json;

TEST(QYCookie, ReadsEveryWellFormedLineAndSkipsTheRest) {
    const std::string text =
        "#HttpOnly_127.0.0.1\tFALSE\t/\tFALSE\t0\tJSESSIONID\tab%3Dc%20d\n"
        "# Netscape HTTP Cookie File\n"
        "\n"
        ".quillory.cn\tTRUE\t/quillory\tyes\t1700000000\tlang\tcn\r\n"
        "broken line without tabs\n"
        "a\tb\tc\td\te\t\tnameless\n"
        "host\tFALSE\t/\tFALSE\tsoon\tweird\tv\n";
    const Json jar = QYCookie::parse(text);
    ASSERT_EQ(jar.size(), 3u);
    EXPECT_EQ(jar["JSESSIONID"]["value"], "ab=c d");
    EXPECT_EQ(jar["JSESSIONID"]["domain"], "127.0.0.1");
    EXPECT_EQ(jar["lang"]["tailmatch"], true);
    EXPECT_EQ(jar["lang"]["secure"], true);
    EXPECT_EQ(jar["lang"]["expires"], 1700000000);
    EXPECT_EQ(jar["lang"]["path"], "/quillory");
    EXPECT_EQ(jar["weird"]["expires"], 0);  // an expiry that is no number
    EXPECT_EQ(QYCookie::valueOf(jar, "JSESSIONID"), "ab=c d");
    EXPECT_FALSE(QYCookie::valueOf(jar, "missing"));
    EXPECT_TRUE(QYCookie::parse("").empty());
}

TEST(QYCookie, TheHeaderEncodesValuesAndJoinsThem) {
    const Json jar = {{"JSESSIONID", {{"value", "ab=c d"}}}, {"lang", {{"value", "cn"}}}, {"bad", 5}};
    EXPECT_EQ(QYCookie::header(jar), "JSESSIONID=ab%3Dc%20d; lang=cn");
    EXPECT_EQ(QYCookie::header(Json::object()), "");
    // A jar read from a reply sends back the bytes the server set, whatever they hold.
    const Json read =
        QYCookie::parse("h\tFALSE\t/\tFALSE\t0\tsid\ts:2f9c.Zm9v+Q\nh\tFALSE\t/\tFALSE\t0\tq\t\"a%2B=\"\n");
    EXPECT_EQ(read["q"]["value"], "\"a+=\"");
    EXPECT_EQ(QYCookie::header(read), "sid=s:2f9c.Zm9v+Q; q=\"a%2B=\"");
    EXPECT_EQ(QYCookie::urlDecode("100%"), "100%");  // a broken escape stays as it is
    EXPECT_EQ(QYCookie::urlDecode("%e4%b8%ad"), "中");
}

}  // namespace
