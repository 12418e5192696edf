/*
 * Checks how the client edits the file system's search path list, and how it finds pictures in the
 * core folder. Edits go through a working list: it is read from the file system, changed, then
 * applied, which drops repeats and writes it back. Core folders are remembered apart from that
 * list, so they can be put on it or taken off as a group. Most tests use a made-up root and
 * compare text; the last one needs real folders on disk.
 */
#include "core/global/GlobalClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../engine/filesystem/TempDir.h"
#include "engine/filesystem/FileUtils.h"

namespace {

// The file system keeps entries resolved against its root; tests use a fixed fake root.
constexpr const char* kRoot = "/game/";

class GlobalClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto files = std::make_unique<engine::FileUtils>();
        files->setDefaultRoot(kRoot);
        engine::FileUtils::install(std::move(files));
    }
    void TearDown() override { engine::FileUtils::reset(); }

    static void setList(const std::vector<std::string>& l) {
        engine::FileUtils::instance().setSearchPaths(l);
    }
    static std::vector<std::string> list() { return engine::FileUtils::instance().searchPaths(); }
    static std::string at(const std::string& rel) { return std::string(kRoot) + rel; }

    // Made anew for each test, so no remembered core folder carries over from one to the next.
    core::GlobalClient gc;
};

TEST_F(GlobalClientTest, CoreFolderIsRememberedOnceAndPutOnTheListOnce) {
    setList({"res/"});
    gc.addCorePath("coreres");
    gc.addCorePath("coreres");
    EXPECT_EQ(gc.coreSearchPaths(), std::vector<std::string>{"coreres"});
    EXPECT_EQ(list(), std::vector<std::string>{at("res/")}) << "remembering does not touch the list";

    gc.addCorePathToSearch();
    gc.addCorePathToSearch();
    // A second call leaves one entry. No such folder exists under the fake root, so the name
    // resolves straight against the root.
    EXPECT_EQ(list(), (std::vector<std::string>{at("res/"), at("coreres/")}));
}

TEST_F(GlobalClientTest, ApplyDropsRepeatsKeepingFirstPlace) {
    // Filling the working list changes nothing in the file system until applySearchPath runs;
    // afterwards both lists hold the same entries.
    gc.workingList() = {at("res/"), at("coreres/"), at("res/")};
    gc.applySearchPath();
    EXPECT_EQ(list(), (std::vector<std::string>{at("res/"), at("coreres/")}));
    EXPECT_EQ(gc.workingList(), list());
}

TEST_F(GlobalClientTest, RemovingCoreFolderTakesEveryEntryContainingIt) {
    setList({"res/", "coreres", "games/pim/coreres/img", "src/"});
    gc.addCorePath("coreres");
    gc.removeCorePathFromSearch();
    // Matching is by contained text, so "games/pim/coreres/img" goes as well as the core folder
    // itself. Choose core folder names that do not occur inside other paths.
    EXPECT_EQ(list(), (std::vector<std::string>{at("res/"), at("src/")}));
}

TEST_F(GlobalClientTest, SinglePathUsesContainmentButAddSearchPathsUsesEquality) {
    setList({"res/"});
    // "res" is contained in the stored "res/", so nothing is added.
    gc.addASingPath("res");
    EXPECT_EQ(list(), std::vector<std::string>{at("res/")});

    // The test looks for the new name inside the stored entries, not the other way round: "res/"
    // does not contain "coreres", so it is added.
    gc.addASingPath("coreres");
    EXPECT_EQ(list(), (std::vector<std::string>{at("res/"), at("coreres/")}));
    // Part of a folder name is enough to remove an entry: "core" takes "coreres/" off, while
    // "res/" does not contain it and stays.
    gc.removeASingPath("core");
    EXPECT_EQ(list(), std::vector<std::string>{at("res/")});

    gc.addSearchPaths({"res", "games/a/", "games/a/"});
    // "res" differs from the stored entry as text; the file system then resolves both alike.
    EXPECT_EQ(list(), (std::vector<std::string>{at("res/"), at("games/a/")}));
}

TEST_F(GlobalClientTest, RootNameNeverMatchesAFolder) {
    // A resource root whose own path holds "res" must not make every entry match "res".
    engine::FileUtils::instance().setDefaultRoot("/home/resources/");
    // Set after the root has changed, so both entries are resolved against the new one. Only the
    // part behind the root is matched, which is why "img/" survives the removal of "res".
    setList({"img/", "res/"});
    gc.removeASingPath("res");
    EXPECT_EQ(list(), std::vector<std::string>{"/home/resources/img/"});
}

TEST_F(GlobalClientTest, CleaningWithNoFoldersChangesNothing) {
    setList({"res/"});
    gc.readSearchPath();
    gc.workingList().push_back("extra/");
    // With no folders to clean, the call returns without applying, so "extra/" stays in the
    // working list and does not reach the file system.
    gc._cleanSearchPath({});
    EXPECT_EQ(list(), std::vector<std::string>{at("res/")}) << "nothing was applied";
    gc.removeCorePathFromSearch();  // no core folder remembered
    EXPECT_EQ(list(), std::vector<std::string>{at("res/")});
}

}  // namespace

namespace {

TEST(GlobalClientFolders, CoreFolderInsideTheResourceFolderIsFound) {
    engine::test::TempDir tmp;
    const std::filesystem::path root = tmp.path();
    // The folder has to exist: the core folder is looked for inside the listed "res/" and found
    // there, so the entry becomes res/coreres/ and not coreres/ under the root.
    std::filesystem::create_directories(root / "res/coreres");
    auto files = std::make_unique<engine::FileUtils>();
    files->setDefaultRoot(root.string());
    files->setSearchPaths({"res/"});
    engine::FileUtils::install(std::move(files));

    core::GlobalClient gc;
    gc.addCorePath("coreres");
    gc.addCorePathToSearch();
    const std::string res = (root / "res/").string();
    EXPECT_EQ(engine::FileUtils::instance().searchPaths(), (std::vector<std::string>{res, res + "coreres/"}));
    gc.removeCorePathFromSearch();
    // Removing "coreres" keeps "res/", as that entry does not contain the longer name.
    EXPECT_EQ(engine::FileUtils::instance().searchPaths(), std::vector<std::string>{res});

    // Off the list, a core picture is still found in the core folder; a listed one wins.
    std::filesystem::create_directories(root / "res/img");
    std::filesystem::create_directories(root / "res/coreres/img");
    for (const char* f : {"res/img/own.png", "res/coreres/img/own.png", "res/coreres/img/core.png"})
        std::ofstream(root / f) << "x";
    // A picture found just in the core folder comes back with its full path. One that the search
    // list finds, or that is nowhere, comes back under the name given, so a caller cannot tell a
    // missing picture from the result.
    EXPECT_EQ(gc.corePicture("img/core.png"), res + "coreres/img/core.png");
    EXPECT_EQ(gc.corePicture("img/own.png"), "img/own.png");
    EXPECT_EQ(gc.corePicture("img/none.png"), "img/none.png");

    // This test has no fixture to tear down, so it removes its file system itself. The EXPECT
    // checks above do not end the test when they fail, so this line is still reached.
    engine::FileUtils::reset();
}

}  // namespace
