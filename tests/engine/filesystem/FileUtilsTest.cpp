/*
 * Checks name lookup, reading, writing and folder handling on a real scratch folder. Relative
 * names are tried against the search paths in order and the first hit wins; the search paths
 * themselves are taken relative to the default root, which SetUp therefore sets. The file both.txt
 * lies in a and in b with different text, so its content tells which folder was used.
 */
#include "engine/filesystem/FileUtils.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/filesystem/TempDir.h"

namespace engine {
namespace {

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.setDefaultRoot(dir.path());
        files.createDirectory(dir / "a");
        files.createDirectory(dir / "b/sub");
        writeFile(dir / "a/both.txt", "from a");
        writeFile(dir / "b/both.txt", "from b");
        writeFile(dir / "b/sub/only-b.txt", "deep");
    }

    // Declared before files, so it is destroyed after it and the folder outlives the object
    // working in it.
    test::TempDir dir;
    FileUtils files;
};

TEST_F(FileUtilsTest, SearchPathsInOrder) {
    files.addSearchPath("a");
    files.addSearchPath("b/");
    files.addSearchPath("a/");  // already listed: no second entry
    // Entries are kept as full paths ending in a slash, which is why "a" and "a/" count as the
    // same one.
    EXPECT_EQ(files.searchPaths(), (std::vector<std::string>{dir / "a/", dir / "b/"}));
    EXPECT_EQ(files.getStringFromFile("both.txt"), "from a");
    EXPECT_EQ(files.fullPathForFilename("sub/only-b.txt"), dir / "b/sub/only-b.txt");

    // Taken out first, since adding a path that is already listed makes no new entry. The name
    // matches although it was added as "b/".
    files.removeSearchPath("b");
    files.addSearchPath("b", /*front=*/true);
    EXPECT_EQ(files.searchPaths().front(), dir / "b/");
    // The same name was found in a before; the lookup follows the new order and does not repeat
    // the earlier result.
    EXPECT_EQ(files.getStringFromFile("both.txt"), "from b");
    files.removeSearchPath("b");
    EXPECT_EQ(files.getStringFromFile("both.txt"), "from a");
    EXPECT_FALSE(files.isFileExist("sub/only-b.txt"));
    EXPECT_FALSE(files.getStringFromFile("missing.txt"));
    EXPECT_EQ(files.fullPathForFilename("missing.txt"), "");
    EXPECT_EQ(files.fullPathForFilename(""), "");
}

TEST_F(FileUtilsTest, AbsoluteNamesNeedNoSearchPath) {
    // No search path is set in this test, so the absolute name has to be enough by itself.
    EXPECT_EQ(files.fullPathForFilename(dir / "b/both.txt"), dir / "b/both.txt");
    EXPECT_EQ(files.getStringFromFile(dir / "b/both.txt"), "from b");
    EXPECT_EQ(files.fullPathForFilename(dir / "nope.txt"), "");
}

TEST_F(FileUtilsTest, WriteListSizeRemove) {
    std::string path = dir / "b/new.bin";
    // Zero bytes at the start and end show that the size comes from the data and not from a
    // terminator.
    ASSERT_TRUE(files.writeDataToFile({0, 1, 2, 0}, path));
    EXPECT_EQ(files.fileSize(path), 4);
    EXPECT_EQ(files.fileSize(dir / "b/absent"), -1);

    auto entries = files.listDirectory(dir / "b");
    // The checks by index rely on name order, with folders among the files. The file inside sub is
    // not listed.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "both.txt");
    EXPECT_FALSE(entries[0].isDirectory);
    EXPECT_EQ(entries[1].name, "new.bin");
    EXPECT_EQ(entries[2].name, "sub");
    EXPECT_TRUE(entries[2].isDirectory);
    EXPECT_TRUE(files.listDirectory(dir / "none").empty());

    EXPECT_TRUE(files.removeFile(path));
    EXPECT_FALSE(files.removeFile(path));
    EXPECT_TRUE(files.createDirectory(dir / "x/y/z"));
    EXPECT_TRUE(files.isDirectoryExist(dir / "x/y"));
}

TEST_F(FileUtilsTest, WritablePathIsCreated) {
    files.setWritablePath(dir / "w/data");
    // Set without a trailing slash and reported with one; the missing parent w is created too.
    EXPECT_EQ(files.writablePath(), dir / "w/data/");
    EXPECT_TRUE(files.isDirectoryExist(dir / "w/data"));
}

}  // namespace
}  // namespace engine
