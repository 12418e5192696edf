// Masking secrets for logs and reports: at any depth, in any case of the key, inside JSON text,
// and nothing else touched.
#include "core/net/Secrets.h"

#include <gtest/gtest.h>

namespace {

using engine::Json;

// Each case states the whole expected value, so the comparison also fails when a neighbouring
// field is lost or altered, such as the "a" beside the password.
TEST(Secrets, EverySecretIsMaskedWhereverItSits) {
    struct Case {
        const char* what;
        Json in;
        Json out;
    };
    // The spaced text in "nothing secret" would lose its spaces if it were parsed and written out
    // again, so that row holds text without a secret to its exact characters. "pass" in the same
    // row shows that a key which is only the start of "password" is left alone.
    const std::vector<Case> cases = {
        {"top level", {{"password", "p1"}, {"a", 1}}, {{"password", "******"}, {"a", 1}}},
        {"record in record",
         {{"user", {{"login", {{"Password", "p2"}, {"id", 3}}}}}},
         {{"user", {{"login", {{"Password", "******"}, {"id", 3}}}}}}},
        {"record in list", Json::array({1, {{"JSESSIONID", "s"}}}),
         Json::array({1, {{"JSESSIONID", "******"}}})},
        {"a secret that is itself a record", {{"password", {{"old", "a"}}}}, {{"password", "******"}}},
        {"JSON text in a field",
         {{"data", R"({"k":{"password":"p3"}})"}},
         {{"data", R"({"k":{"password":"******"}})"}}},
        {"nothing secret",
         {{"data", R"({ "spaced" : 1 })"}, {"pass", "x"}},
         {{"data", R"({ "spaced" : 1 })"}, {"pass", "x"}}},
        {"plain text", "password=p4 in words", "password=p4 in words"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(core::redactSecrets(c.in), c.out);
    }
}

TEST(Secrets, TextIsMaskedOnlyWhenItIsJsonWithASecret) {
    EXPECT_EQ(core::redactText(R"([{"password":"p"},"url",false])"),
              R"([{"password":"******"},"url",false])");
    // The text contains a brace and the word password but does not parse as JSON, so it has to
    // come back unchanged.
    EXPECT_EQ(core::redactText("at frame 3: {password"), "at frame 3: {password");
    EXPECT_EQ(core::redactText(R"({"a": 1})"), R"({"a": 1})") << "kept as it came";
}

}  // namespace
