#include "engine/filesystem/ArchiveSource.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"
#include "tests/engine/filesystem/TempDir.h"

namespace engine {
namespace {

// Writes a ZIP with the given entries; `store` keeps the data uncompressed so tests can damage it.
void makeZip(const std::string& path, const std::map<std::string, std::string>& entries, bool store = false) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, data] : entries) {
        if (name.back() == '/') {
            ASSERT_GE(zip_dir_add(z, name.c_str(), ZIP_FL_ENC_UTF_8), 0);
            continue;
        }
        zip_source_t* src = zip_source_buffer(z, data.data(), data.size(), 0);
        zip_int64_t idx = zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(idx, 0);
        if (store)
            zip_set_file_compression(z, static_cast<zip_uint64_t>(idx), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = setLogSink([this](LogLevel, std::string_view line) { lines += std::string(line) + "\n"; });
    }
    void TearDown() override { setLogSink(previous); }

    test::TempDir dir;
    std::string lines;
    LogSink previous;
};

TEST_F(ArchiveTest, MountedArchiveServesItsFiles) {
    std::string zip = dir / "game.zip";
    std::string big(100000, 'z');
    makeZip(zip, {{"src/main.lua", "print('hi')"}, {"src/", ""}, {"img/熊.png", big}, {"empty.txt", ""}});

    FileUtils files;
    files.setDefaultRoot(dir.path());
    files.createDirectory(dir / "res");
    std::ofstream(dir / "res/main.lua") << "on disk";
    files.addSearchPath("res");
    ASSERT_TRUE(files.mountArchive(zip));
    EXPECT_TRUE(files.mountArchive(zip));  // mounting twice is harmless

    EXPECT_EQ(files.getStringFromFile("src/main.lua"), "print('hi')");
    EXPECT_EQ(files.getStringFromFile("./src/main.lua"), "print('hi')");
    EXPECT_EQ(files.getStringFromFile("img/熊.png"), big);
    EXPECT_EQ(files.getStringFromFile("empty.txt"), "");
    EXPECT_EQ(files.fullPathForFilename("src/main.lua"), "zip:" + zip + "#src/main.lua");
    EXPECT_EQ(files.getStringFromFile("main.lua"), "on disk");  // folders come before archives
    EXPECT_FALSE(files.isFileExist("src/"));                    // a folder entry is no file
    EXPECT_FALSE(files.getStringFromFile("src/other.lua"));

    files.unmountArchive(zip);
    EXPECT_FALSE(files.isFileExist("src/main.lua"));
}

TEST_F(ArchiveTest, UnreadableArchivesAreRefusedWithALogLine) {
    FileUtils files;
    EXPECT_FALSE(files.mountArchive(dir / "missing.zip"));
    std::ofstream(dir / "junk.zip") << "this is not a zip file at all";
    EXPECT_FALSE(files.mountArchive(dir / "junk.zip"));
    std::ofstream(dir / "zero.zip").close();
    EXPECT_FALSE(ArchiveSource::open(dir / "zero.zip"));
    EXPECT_NE(lines.find("missing.zip"), std::string::npos);
    EXPECT_NE(lines.find("junk.zip"), std::string::npos);
}

TEST_F(ArchiveTest, DamagedEntryReadsAsNothing) {
    std::string zip = dir / "bad.zip";
    std::string payload(4000, 'p');
    makeZip(zip, {{"a.txt", payload}}, /*store=*/true);
    std::string bytes = readAll(zip);
    auto at = bytes.find(payload);
    ASSERT_NE(at, std::string::npos);
    bytes[at + 100] = 'X';
    std::ofstream(zip, std::ios::binary | std::ios::trunc) << bytes;

    auto source = ArchiveSource::open(zip);
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->contains("a.txt"));
    EXPECT_FALSE(source->read("a.txt"));
    EXPECT_NE(lines.find("a.txt"), std::string::npos);
}

}  // namespace
}  // namespace engine
