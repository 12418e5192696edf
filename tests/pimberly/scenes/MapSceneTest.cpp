// The map scene: first visit, the scroll offset between visits, buttons by mode, backgrounds.
#include "pimberly/scenes/MapScene.h"

#include "../PimFixture.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "pimberly/layer/MapHoseLayer.h"
#include "pimberly/view/babytalk/BabyTalk.h"
#include "pimberly/view/mapnode/MapNode.h"

using pim::MapScene;

namespace {

// Creates only the player and no scene, so that a test can set the flag, the offset or the mode
// before the map is built. enterMap then goes in, as often as the test needs, and replacing the
// scene makes the map store its offset on the way out. The player record outlives the scenes and
// links one visit to the next.
class MapSceneTest : public PimFixture {
protected:
    void SetUp() override {
        PimFixture::SetUp();
        player = &makePlayer();
    }
    // Entering while a map is running also leaves that one, so its exit code runs first. The tick
    // carries out the change. The returned pointer is borrowed from the Director and is dead after
    // the next replacement.
    MapScene* enterMap() {
        auto scene = std::make_unique<MapScene>();
        MapScene* raw = scene.get();
        engine::Director::instance().replaceScene(std::move(scene));
        ticks(1);
        return raw;
    }
    // Returns nullptr when no guide is open.
    static pim::BabyTalk* bubble(engine::Node* scene) {
        for (auto* c : scene->getChildren())
            if (auto* b = dynamic_cast<pim::BabyTalk*>(c))
                return b;
        return nullptr;
    }
    pim::PimPlayer* player = nullptr;
};

}  // namespace

TEST_F(MapSceneTest, FirstVisitSavesTheFlagThenShowsTheGuideOnce) {
    // OnFirst is still false here, which is what makes this a first visit.
    MapScene* map = enterMap();
    EXPECT_EQ(audio().currentMusic(), "music/mapmusic.mp3");
    EXPECT_TRUE(player->OnFirst);
    EXPECT_EQ(core::G().userData["PimData"]["OnFirst_key"], true);
    auto calls = audioCalls();
    // Searched for anywhere in the log, because starting the music is recorded there too.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "playEffect music/dialogue_start.mp3 once #1 vol=1.00"),
              calls.end())
        << ::testing::PrintToString(calls);
    ASSERT_NE(bubble(map), nullptr);
    bubble(map)->close();
    ticks(1);
    EXPECT_EQ(bubble(map), nullptr);
    // The last recorded call is the stop, so closing the bubble cuts off its voice.
    EXPECT_NE(audioCalls().back().find("stopAllEffects"), std::string::npos);

    MapScene* again = enterMap();
    EXPECT_EQ(bubble(again), nullptr);
}

TEST_F(MapSceneTest, ScrollOffsetIsKeptBetweenVisits) {
    // Skips the guide, which this test does not need.
    player->OnFirst = true;
    player->mapNodePosX = -1500;
    MapScene* map = enterMap();
    EXPECT_FLOAT_EQ(map->getScroll()->getInnerContainerPosition().x, -1500);
    map->getScroll()->setInnerContainerPosition({-2222, 0});
    // Taken just before leaving, so that only a save made from here on satisfies the check.
    const int before = saves;
    engine::Director::instance().replaceScene(engine::Scene::create());
    ticks(1);
    // Leaving writes the offset to the record in memory and to the stored data, and the next visit
    // opens from it.
    EXPECT_DOUBLE_EQ(player->mapNodePosX, -2222);
    EXPECT_EQ(core::G().userData["PimData"]["mapNodePosX_key"], -2222);
    EXPECT_GT(saves, before);
    EXPECT_FLOAT_EQ(enterMap()->getScroll()->getInnerContainerPosition().x, -2222);
}

// An offset far past the map's width, from a damaged file or a server copy: the map opens at its
// left end instead of an offset cut to int (-2147483648) that shows none of it. A number set
// in memory beyond the width is held at the width.
TEST_F(MapSceneTest, AnOffsetBeyondAnyIntOpensTheMapAtAPlaceItHas) {
    core::G().userData["PimData"]["OnFirst_key"] = true;
    core::G().userData["PimData"]["mapNodePosX_key"] = -1e20;
    // Loading is what turns the bad value into 0, so this half goes through the stored data.
    player->loadValues();
    MapScene* map = enterMap();
    EXPECT_TRUE(logged("MapScene: offset 0"));
    EXPECT_FLOAT_EQ(map->getScroll()->getInnerContainerPosition().x, 0);

    // The map has to be left before the record is changed, because its exit writes the current
    // offset over mapNodePosX.
    engine::Director::instance().replaceScene(engine::Scene::create());
    ticks(1);
    // Set past loadValues, so only the limit in the map itself can hold it: -1e20 becomes -5530.
    player->mapNodePosX = -1e20;
    map = enterMap();
    EXPECT_TRUE(logged("MapScene: offset -5530"));
    EXPECT_FLOAT_EQ(map->getScroll()->getInnerContainerPosition().x, -pim::MapNode::kMapWidth);
}

TEST_F(MapSceneTest, WithoutARecordTheExitStoresNothing) {
    player->OnFirst = true;
    enterMap();
    // Destroys the record that player points to, so player must not be used below. The exit then
    // has to cope with there being none.
    pim::P().PimPlayer.reset();
    engine::Director::instance().replaceScene(engine::Scene::create());
    ticks(1);
    // Passes when the key is absent or 0; only a stored offset other than 0 fails.
    EXPECT_FALSE(core::G().userData["PimData"].contains("mapNodePosX_key") &&
                 core::G().userData["PimData"]["mapNodePosX_key"] != 0);
}

TEST_F(MapSceneTest, ButtonsByMode) {
    player->OnFirst = true;
    MapScene* map = enterMap();
    EXPECT_NE(map->getSetButton(), nullptr);
    EXPECT_EQ(map->getBackButton(), nullptr);
    EXPECT_EQ(map->getBookButton()->getPosition(), engine::Vec2(1024 - 90, 668));
    // The mode decides the buttons while the map is built, so a new map is entered after the
    // change.
    core::G().IS_QUILLORY_PLAT = true;
    map = enterMap();
    EXPECT_EQ(map->getSetButton(), nullptr);
    ASSERT_NE(map->getBackButton(), nullptr);
    EXPECT_EQ(map->getBackButton()->getPosition(), engine::Vec2(120, 668));
}

TEST_F(MapSceneTest, BackgroundsFollowTheScroll) {
    player->OnFirst = true;
    MapScene* map = enterMap();
    pim::MapNode* node = map->getMapNode();
    // The right background does not exist until the scroll comes near it.
    EXPECT_EQ(node->rightBackground(), nullptr);
    map->getScroll()->setInnerContainerPosition({-1000, 0});
    ticks(1);
    // Up to its limit the left background moves against the container: offset -1000 puts it at
    // 1000, so it stays in view.
    EXPECT_FLOAT_EQ(node->leftBackground()->getPositionX(), 1000);
    map->getScroll()->setInnerContainerPosition({-2500, 0});
    ticks(1);
    // Held at 1976, which is 3000 - 1024, so that its screen-wide view ends where the right
    // background begins.
    EXPECT_FLOAT_EQ(node->leftBackground()->getPositionX(), 1976);
    ASSERT_NE(node->rightBackground(), nullptr);
    EXPECT_FLOAT_EQ(node->rightBackground()->getPositionX(), 3000);
    map->getScroll()->setInnerContainerPosition({-4000, 0});
    ticks(1);
    // Past 3000 the right background follows the scroll, while the left one stays at its limit.
    EXPECT_FLOAT_EQ(node->rightBackground()->getPositionX(), 4000);
    EXPECT_FLOAT_EQ(node->leftBackground()->getPositionX(), 1976);
    // Back through the middle band: the right one returns to 3000 and stays there below it.
    map->getScroll()->setInnerContainerPosition({-2600, 0});
    ticks(1);
    EXPECT_FLOAT_EQ(node->rightBackground()->getPositionX(), 3000);
    map->getScroll()->setInnerContainerPosition({-500, 0});
    ticks(1);
    // The right background is kept once created and waits at 3000, while the left one follows
    // again.
    EXPECT_FLOAT_EQ(node->rightBackground()->getPositionX(), 3000);
    EXPECT_FLOAT_EQ(node->leftBackground()->getPositionX(), 500);
    // The end sign sits above the whole house layer.
    EXPECT_LT(node->getHoseLayer()->getLocalZOrder(), 1000);
}
