// The map reopens where it was left, after the game has been closed and started again.
#include <gtest/gtest.h>

#include "../../engine/filesystem/TempDir.h"
#include "../GameSession.h"
#include "engine/ui/ScrollView.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/scenes/MapScene.h"
#include "pimberly/view/babytalk/BabyTalk.h"

namespace {

// Gives nullptr when the running scene is not a map.
pim::MapScene* runningMap() {
    return dynamic_cast<pim::MapScene*>(engine::Director::instance().getRunningScene());
}

// Counts the guide bubbles among the scene's direct children, so a bubble shown twice would be
// noticed too.
int guideBubbles(const engine::Node* scene) {
    int n = 0;
    for (auto* child : scene->getChildren())
        n += dynamic_cast<const pim::BabyTalk*>(child) ? 1 : 0;
    return n;
}

}  // namespace

TEST(MapRestart, ScrollOffsetAndFirstVisitSurviveARestart) {
    // Declared outside the block so that the folder outlives both sessions; it is what carries the
    // data from one to the other.
    engine::test::TempDir tmp;
    {
        // The first session ends with this block, before the second opens the same folder.
        GameSession first(tmp.path());
        ASSERT_NE(GameSession::toMap(), nullptr);
        EXPECT_TRUE(pim::P().PimPlayer->OnFirst);
        EXPECT_EQ(guideBubbles(runningMap()), 1) << "the first visit shows the guide";
        runningMap()->getScroll()->setInnerContainerPosition({-1800, 0});
        // The new offset gets three frames before the session closes, and has to be on disk by
        // then.
        GameSession::frames(3);
    }
    GameSession second(tmp.path());
    pim::MapScene* map = GameSession::toMap();
    ASSERT_NE(map, nullptr);
    EXPECT_DOUBLE_EQ(pim::P().PimPlayer->mapNodePosX, -1800);
    EXPECT_FLOAT_EQ(map->getScroll()->getInnerContainerPosition().x, -1800);
    EXPECT_EQ(guideBubbles(map), 0) << "the guide showed on the first start only";
}
