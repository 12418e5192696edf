/*
 * Follows an export file through the manager: registered, looked up by armature name, removed, and
 * refused when it can't be read. Files are registered by path but armatures are found by name, so
 * several tests check that the two stay in step. Tests that need a fresh read rewrite the file on
 * disk between calls.
 */
#include "engine/anim/ArmatureDataManager.h"

#include <gtest/gtest.h>

#include "engine/anim/Armature.h"
#include "tests/engine/anim/AnimFixture.h"

namespace engine::test {
namespace {

using ArmatureDataManagerTest = AnimFixture;

TEST_F(ArmatureDataManagerTest, RegisteringTwiceReadsTheFileOnce) {
    auto& manager = ArmatureDataManager::instance();
    writeHero();
    ASSERT_TRUE(manager.addArmatureFileInfo("ani/Hero.ExportJson"));
    const auto first = manager.fileOfArmature("Hero");
    write("ani/Hero.ExportJson", "{ broken");  // a second read would fail
    EXPECT_TRUE(manager.addArmatureFileInfo("ani/Hero.ExportJson"));
    // The same object as before shows that the second call neither read nor replaced anything.
    EXPECT_EQ(manager.fileOfArmature("Hero"), first);
    EXPECT_EQ(manager.fileCount(), 1u);

    // Removed and registered again, the file is read afresh.
    manager.removeArmatureFileInfo("ani/Hero.ExportJson");
    // Drops earlier lines, so the one found below must come from the failed read.
    errors.clear();
    EXPECT_FALSE(manager.addArmatureFileInfo("ani/Hero.ExportJson"));
    EXPECT_TRUE(logged("ani/Hero.ExportJson"));
    EXPECT_FALSE(manager.fileOfArmature("Hero"));
}

TEST_F(ArmatureDataManagerTest, LiveArmatureOutlivesItsFilesRemoval) {
    auto& manager = ArmatureDataManager::instance();
    writeHero();
    manager.addArmatureFileInfo("ani/Hero.ExportJson");
    auto hero = Armature::create("Hero");
    // play runs before the removal, so from here on the armature has to manage with the data it
    // already holds.
    hero->getAnimation()->play("walk");
    manager.removeArmatureFileInfo("ani/Hero.ExportJson");
    manager.removeArmatureFileInfo("ani/Hero.ExportJson");  // twice is harmless
    EXPECT_FALSE(manager.isRegistered("ani/Hero.ExportJson"));

    int loops = 0;
    hero->getAnimation()->setMovementEventCallFunc(
        [&](Armature*, int type, const std::string&) { loops += type == 2; });
    // 35 steps are one loop of 30 frames plus 5. At frame 5, x is halfway from 0 to the 100 of
    // frame 10.
    for (int i = 0; i < 35; ++i)
        hero->update(1.0f / 60);
    EXPECT_EQ(loops, 1);
    EXPECT_NEAR(hero->bonePose("body").transform.x, 50, 1e-2);  // frame 5 of the next loop

    errors.clear();
    auto late = Armature::create("Hero");
    EXPECT_FALSE(late->hasData());
    EXPECT_TRUE(logged("armature not registered: Hero"));
}

TEST_F(ArmatureDataManagerTest, MissingOrBrokenFilesAreRefusedWithALogLine) {
    auto& manager = ArmatureDataManager::instance();
    EXPECT_FALSE(manager.addArmatureFileInfo("ani/Nothing.ExportJson"));
    EXPECT_TRUE(logged("ani/Nothing.ExportJson"));
    const std::string whole = heroExport().dump();
    // The last 40 characters reach back into "Hero0.plist", so the text ends inside an open
    // string. The armatures and movements before it are whole, yet the file is refused entirely.
    write("ani/Cut.ExportJson", whole.substr(0, whole.size() - 40));
    EXPECT_FALSE(manager.addArmatureFileInfo("ani/Cut.ExportJson"));
    EXPECT_TRUE(logged("ani/Cut.ExportJson"));
    // A refused file leaves no entry behind, so a later call can try again.
    EXPECT_EQ(manager.fileCount(), 0u);
}

TEST_F(ArmatureDataManagerTest, ArmatureNameSharedByTwoFilesStaysWhileOneIsRegistered) {
    auto& manager = ArmatureDataManager::instance();
    writeHero("ani/a.ExportJson");
    writeHero("ani/b.ExportJson");
    manager.addArmatureFileInfo("ani/a.ExportJson");
    manager.addArmatureFileInfo("ani/b.ExportJson");
    // The file registered last answers for the name; once it is removed, the earlier one does
    // again.
    EXPECT_EQ(manager.fileOfArmature("Hero")->fileName(), "ani/b.ExportJson");
    manager.removeArmatureFileInfo("ani/b.ExportJson");
    ASSERT_TRUE(manager.fileOfArmature("Hero"));
    EXPECT_EQ(manager.fileOfArmature("Hero")->fileName(), "ani/a.ExportJson");
}

}  // namespace
}  // namespace engine::test
