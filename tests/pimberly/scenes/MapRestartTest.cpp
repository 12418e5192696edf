// The map reopens where it was left, after the game has been closed and started again.
#include <gtest/gtest.h>

#include "../../engine/filesystem/TempDir.h"
#include "../GameSession.h"
#include "engine/ui/ScrollView.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/scenes/MapScene.h"

namespace {

pim::MapScene* runningMap() {
    return dynamic_cast<pim::MapScene*>(engine::Director::instance().getRunningScene());
}

}  // namespace

TEST(MapRestart, ScrollOffsetAndFirstVisitSurviveARestart) {
    engine::test::TempDir tmp;
    {
        GameSession first(tmp.path());
        ASSERT_NE(GameSession::toMap(), nullptr);
        EXPECT_TRUE(pim::P().PimPlayer->OnFirst);
        runningMap()->getScroll()->setInnerContainerPosition({-1800, 0});
        GameSession::frames(3);
    }
    GameSession second(tmp.path());
    pim::MapScene* map = GameSession::toMap();
    ASSERT_NE(map, nullptr);
    EXPECT_DOUBLE_EQ(pim::P().PimPlayer->mapNodePosX, -1800);
    EXPECT_FLOAT_EQ(map->getScroll()->getInnerContainerPosition().x, -1800);
    // The guide showed on the first start only.
    for (auto* child : map->getChildren())
        EXPECT_EQ(child->getName().find("BabyTalk"), std::string::npos);
}
