/*
 * Checks creating, measuring and emptying folder trees on a real temporary directory. The cases
 * cover nested folders, missing and empty paths, symbolic links, a file standing in the way, and
 * backslashes as separators.
 */
#include "core/util/CoreFileUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../engine/filesystem/TempDir.h"

namespace {

namespace fs = std::filesystem;

void writeBytes(const std::string& path, size_t n) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before a
    // size is taken.
    std::ofstream(path, std::ios::binary) << std::string(n, 'x');
}

TEST(CoreFileUtil, MkdirSizeAndRmdirOnATree) {
    engine::test::TempDir tmp;
    const std::string root = tmp / "cache/games";
    // One call creates every missing level, and the trailing slash does no harm.
    core::CoreFileUtil::mkdir(root + "/pim/img/");
    ASSERT_TRUE(fs::is_directory(root + "/pim/img"));
    writeBytes(root + "/a.bin", 10);
    writeBytes(root + "/pim/img/b.bin", 32);

    // 10 bytes at the top plus 32 two levels down.
    EXPECT_EQ(core::CoreFileUtil::getDirSize(root), 42);
    core::CoreFileUtil::rmdir(root);
    EXPECT_FALSE(fs::exists(root + "/a.bin"));
    EXPECT_FALSE(fs::exists(root + "/pim/img/b.bin"));
    EXPECT_TRUE(fs::is_directory(root + "/pim/img")) << "folders stay";
    EXPECT_EQ(core::CoreFileUtil::getDirSize(root), 0);
}

TEST(CoreFileUtil, MissingEmptyAndLinkedPaths) {
    engine::test::TempDir tmp;
    EXPECT_EQ(core::CoreFileUtil::getDirSize(tmp / "nothing"), 0);
    EXPECT_EQ(core::CoreFileUtil::getDirSize(""), 0);
    // Empty paths must simply return; a throw here would fail the test.
    core::CoreFileUtil::rmdir("");
    core::CoreFileUtil::mkdir("");

    // A linked folder outside the tree is neither emptied nor counted, and a loop ends.
    fs::create_directories(tmp / "outside");
    writeBytes(tmp / "outside/keep.bin", 5);
    fs::create_directories(tmp / "tree");
    fs::create_directory_symlink(tmp / "outside", tmp / "tree/link");
    fs::create_directory_symlink(tmp / "tree", tmp / "tree/loop");
    // Stays 0 although the linked folder holds 5 bytes, and the link back to the tree must not
    // cause endless descent.
    EXPECT_EQ(core::CoreFileUtil::getDirSize(tmp / "tree"), 0);
    core::CoreFileUtil::rmdir(tmp / "tree");
    EXPECT_TRUE(fs::exists(tmp / "outside/keep.bin"));

    // A file in the way is left alone.
    writeBytes(tmp / "file", 1);
    // The parent is a regular file, so no folder can be made; the call must neither throw nor
    // replace it.
    core::CoreFileUtil::mkdir(tmp / "file/sub");
    EXPECT_TRUE(fs::is_regular_file(tmp / "file"));
}

TEST(CoreFileUtil, BackslashPathsMakeNestedFolders) {
    engine::test::TempDir tmp;
    const auto cwd = fs::current_path();
    // The working directory belongs to the whole process, so it is put back before the check,
    // which uses a path under the temporary folder.
    fs::current_path(tmp.path());
    core::CoreFileUtil::mkdir("one\\two");
    fs::current_path(cwd);
    EXPECT_TRUE(fs::is_directory(tmp / "one/two"));
}

}  // namespace
