/*
 * Saves a record to a temporary folder, then reloads, interrupts or damages it to pin down what
 * the store accepts and what it reports. Stores are built around a coder made of three lambdas:
 * encode, decode and an error callback that appends to the fixture's `errors`. The log sink
 * gathers its text in `lines`, so a test can tell a reported error from a mere log line. A further
 * store opened on the same file name plays the restarted process, which knows only what is on
 * disk.
 */
#include "engine/store/SavedStateStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/Xxtea.h"
#include "engine/filesystem/FileUtils.h"
#include "tests/engine/filesystem/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A coder like the game's: JSON text, enciphered, carried in the field `data`.
SavedStateCoder cipherCoder(const std::string& key, std::vector<std::string>* errors) {
    // Decoding undoes encoding in reverse: base64, then decipher, then parse. The key is copied
    // into both lambdas, but `errors` is kept as a plain pointer, so the vector must outlive each
    // store built on this coder.
    return {
        [key](const Json& values) -> std::optional<Json> {
            return Json{{"data", encodeBase64(xxteaEncrypt(encodeJson(values), key))}};
        },
        [key](const Json& record) -> std::optional<Json> {
            // The type is checked before `get<std::string>()`, which would throw on a number or a
            // list. An empty optional is how the coder says it cannot read the record.
            if (!record.contains("data") || !record["data"].is_string())
                return std::nullopt;
            auto bytes = decodeBase64(record["data"].get<std::string>());
            if (!bytes)
                return std::nullopt;
            auto text = xxteaDecrypt(*bytes, key);
            if (!text)
                return std::nullopt;
            return decodeJson(*text);
        },
        [errors](const std::string& code) { errors->push_back(code); },
    };
}

std::string readAll(const std::string& path) {
    // Binary mode keeps the bytes as they are on disk, so two reads can be compared exactly. A
    // file that cannot be opened gives an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The saved file with one field of its envelope replaced.
std::string withField(const std::string& file, const char* key, const Json& value) {
    // `file` must be a good save, as parsing throws on anything else. The remaining fields, the
    // digest included, stay as they were saved.
    Json envelope = Json::parse(file);
    envelope[key] = value;
    return envelope.dump();
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::install(std::make_unique<FileUtils>());
        FileUtils::instance().setWritablePath(dir / "save");
        // The sink captures `this`, so TearDown has to put the previous one back before the
        // fixture is destroyed.
        previous = setLogSink([this](LogLevel, std::string_view line) { lines += std::string(line) + "\n"; });
    }
    void TearDown() override {
        setLogSink(previous);
        FileUtils::reset();
    }
    SavedStateStore makeStore(const std::string& key = "tukamoro7350") {
        // Coder and store share one key here. All stores of a test report into the same `errors`,
        // so their codes pile up until the test clears them.
        return SavedStateStore(cipherCoder(key, &errors), "data.dat", key);
    }

    test::TempDir dir;
    std::vector<std::string> errors;
    std::string lines;
    LogSink previous;
    // A false, a zero, a list and non-ASCII text and keys: values that a careless round trip would
    // drop or mangle. The Chinese text also serves as the probe for readable content on disk.
    const Json record = {{"sysData", {{"yinyue", false}, {"yinyueNum", 0}}},
                         {"PimData", {{"CardNum_key", {1, 0, 3}}, {"名字", "小熊"}}}};
};

TEST_F(StoreTest, RoundTripThroughTheCoder) {
    auto store = makeStore();
    EXPECT_EQ(store.fullPath(), dir / "save/data.dat");
    ASSERT_TRUE(store.save(record));
    EXPECT_FALSE(fs::exists(store.tempPath()));
    EXPECT_EQ(readAll(store.fullPath()).find("小熊"), std::string::npos);  // enciphered on disk

    auto back = makeStore().load();
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);
    EXPECT_EQ(encodeJson(*back), encodeJson(record));  // field order kept too
    EXPECT_TRUE(errors.empty());
}

TEST_F(StoreTest, CrashBetweenTempAndRenameKeepsTheOldFile) {
    auto store = makeStore();
    ASSERT_TRUE(store.save(record));
    const std::string before = readAll(store.fullPath());

    // Differs from `record` in one list only, so comparing the loaded value tells which of the two
    // writes was read.
    Json newer = record;
    newer["PimData"]["CardNum_key"] = {9, 9, 9};
    ASSERT_TRUE(store.writeTemp(newer));  // the process dies here, before commitTemp()
    EXPECT_EQ(readAll(store.fullPath()), before);

    auto restarted = makeStore();
    EXPECT_EQ(restarted.load(), record);
    EXPECT_FALSE(fs::exists(restarted.tempPath()));  // the stale write is cleaned away
    EXPECT_NE(lines.find("unfinished write"), std::string::npos);

    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // load() runs. This leftover is not even valid JSON, yet it must neither spoil the load nor
    // block the next save.
    std::ofstream(restarted.tempPath()) << "{\"format\":";  // a write cut short mid-file
    EXPECT_EQ(restarted.load(), record);
    ASSERT_TRUE(restarted.save(newer));
    EXPECT_EQ(makeStore().load(), newer);
    // A leftover temp file is a matter for the log only; the error callback stays silent.
    EXPECT_TRUE(errors.empty());
}

TEST_F(StoreTest, UnreadableFilesGiveNothingAndALogLine) {
    auto store = makeStore();
    ASSERT_TRUE(store.save(record));
    const std::string good = readAll(store.fullPath());
    std::string flipped = good;
    // Swapping to 'B' when the character is already 'A' makes sure the byte really changes. The
    // case counts on the middle of the file lying in the record's base64 text, so the envelope
    // still parses and only the digest disagrees.
    flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';

    struct Case {
        const char* what;
        std::optional<std::string> content;  // nothing: no file at all
        const char* code;
    };
    // Half a file is JSON cut off before its closing brace. For `version`, 1.5 is a number but no
    // integer, and 18446744073709551615 is 2^64 - 1, an integer that a narrowing read would
    // squeeze into some other value.
    const Case cases[] = {
        {"missing", std::nullopt, SavedStateStore::kFileMissing},
        {"zero bytes", std::string(), SavedStateStore::kFileEmpty},
        {"garbage", std::string("\x13\x99garbage\xff", 11), SavedStateStore::kBadEnvelope},
        {"truncated", good.substr(0, good.size() / 2), SavedStateStore::kBadEnvelope},
        {"other JSON", std::string(R"({"data":"abc"})"), SavedStateStore::kBadEnvelope},
        {"damaged record", flipped, SavedStateStore::kBadDigest},
        {"a list", std::string("[1,2]"), SavedStateStore::kBadEnvelope},
        // Each field of the envelope of another kind: a number, null or a list where a text is.
        {"format a number", withField(good, "format", 1), SavedStateStore::kBadEnvelope},
        {"format null", withField(good, "format", nullptr), SavedStateStore::kBadEnvelope},
        {"format a list", withField(good, "format", Json::array({"pimberly-saved-state"})),
         SavedStateStore::kBadEnvelope},
        {"version a text", withField(good, "version", "1"), SavedStateStore::kBadEnvelope},
        {"version a fraction", withField(good, "version", 1.5), SavedStateStore::kBadEnvelope},
        {"version beyond any int", withField(good, "version", 18446744073709551615ull),
         SavedStateStore::kBadEnvelope},
        {"record a number", withField(good, "record", 7), SavedStateStore::kBadEnvelope},
        {"digest a list", withField(good, "digest", Json::array()), SavedStateStore::kBadEnvelope},
    };
    for (const auto& c : cases) {
        // Every case starts with no file and no earlier messages; otherwise "missing" would find
        // the good save, and codes from the case before would break the comparison below.
        errors.clear();
        lines.clear();
        fs::remove(store.fullPath());
        if (c.content)
            std::ofstream(store.fullPath(), std::ios::binary) << *c.content;
        EXPECT_FALSE(makeStore().load()) << c.what;
        // Comparing with a one-element list also proves that the code is reported once and that no
        // second code follows it.
        EXPECT_EQ(errors, std::vector<std::string>{c.code}) << c.what;
        EXPECT_NE(lines.find(store.fullPath()), std::string::npos) << c.what;
    }
}

TEST_F(StoreTest, AnotherKeyReadsNothing) {
    // Here the store's key differs as well as the coder's. The digest is what fails, so the digest
    // depends on the store's key and is checked before the coder's verdict counts.
    ASSERT_TRUE(makeStore("key-one-1234").save(record));
    EXPECT_FALSE(makeStore("key-two-5678").load());
    EXPECT_EQ(errors, std::vector<std::string>{SavedStateStore::kBadDigest});

    // Same store key, but a coder that cannot decipher: the coder's failure is reported.
    errors.clear();
    SavedStateStore mixed(cipherCoder("another-key!", &errors), "data.dat", "key-one-1234");
    EXPECT_FALSE(mixed.load());
    EXPECT_EQ(errors, std::vector<std::string>{SavedStateStore::kDecodeFailed});
}

TEST_F(StoreTest, FailedWritesReportAndLeaveTheOldFile) {
    auto store = makeStore();
    ASSERT_TRUE(store.save(record));
    // A directory occupying the temp path makes opening a file there fail, while the committed
    // file beside it stays readable.
    fs::create_directory(store.tempPath());  // the temp file cannot be created
    EXPECT_FALSE(store.save(Json{{"x", 1}}));
    EXPECT_EQ(errors, std::vector<std::string>{SavedStateStore::kWriteFailed});
    EXPECT_EQ(makeStore().load(), record);

    errors.clear();
    // Encoding returns nothing, so save() has to give up before replacing the file. The decode
    // slot can be null because this store is never asked to load.
    SavedStateStore refusing({[](const Json&) { return std::optional<Json>(); }, nullptr,
                              [&](const std::string& c) { errors.push_back(c); }},
                             "data.dat", "k");
    EXPECT_FALSE(refusing.save(record));
    EXPECT_EQ(errors, std::vector<std::string>{SavedStateStore::kEncodeFailed});
    EXPECT_EQ(makeStore().load(), record);
}

}  // namespace
}  // namespace engine
