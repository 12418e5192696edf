// The house layer on a running map: the bear's walk, house taps and the layer's timers.
#include "pimberly/layer/MapHoseLayer.h"

#include "../PimFixture.h"
#include "engine/anim/Armature.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "pimberly/scenes/MapScene.h"
#include "pimberly/view/bigdialog/BigDialog.h"
#include "pimberly/view/mapnode/MapNode.h"

using engine::Vec2;
using pim::MapHoseLayer;

namespace {

// Runs a real map scene for each test, so walks, taps and timers pass through the same Director
// and scheduler as in play. Tests call the layer directly with toHose and moveInHose, move virtual
// time on, and then read the bear's position, the two state flags, the audio and the saves. The
// scene owns the layer, so map and layer must be fetched again after a scene change.
class MapHoseLayerTest : public PimFixture {
protected:
    void SetUp() override {
        PimFixture::SetUp();
        player = &makePlayer();
        player->OnFirst = true;  // no guide bubble in the way
        auto scene = std::make_unique<pim::MapScene>();
        map = scene.get();
        engine::Director::instance().runWithScene(std::move(scene));
        ticks(1);
        layer = map->getMapNode()->getHoseLayer();
        // Drops what opening the map recorded, so a test sees only the calls it causes.
        audio().clearCalls();
    }
    [[nodiscard]] Vec2 bearAt() const { return layer->getBear()->getPosition(); }
    // The dialog hangs on the scene, not on the house layer. The result is nullptr when none is
    // open, and only the first one is returned.
    [[nodiscard]] pim::BigDialog* dialog() const {
        for (auto* child : map->getChildren())
            if (auto* d = dynamic_cast<pim::BigDialog*>(child))
                return d;
        return nullptr;
    }

    pim::PimPlayer* player = nullptr;
    pim::MapScene* map = nullptr;
    MapHoseLayer* layer = nullptr;
};

}  // namespace

TEST_F(MapHoseLayerTest, WalkToHouseSevenTakesFifteenLegsAndEndsOnItsDoor) {
    // The bear's node is placed 90 left of the foot point: 430 - 90 = 340. The other x checks
    // subtract the same 90.
    EXPECT_EQ(bearAt(), Vec2(340, 174));
    layer->toHose(7, 7, {2202, 510}, {2202, 510});
    // isCanClick reads true while door taps are refused, during a walk or with a dialog open, and
    // false once the doors are free.
    EXPECT_TRUE(layer->isCanClick());
    EXPECT_TRUE(layer->isBearWalk());
    ASSERT_EQ(audio().loopingEffects().size(), 1u);
    EXPECT_EQ(audio().loopingEffects().begin()->second.file, "music/sound_mapwalk.wav");
    // One leg takes 0.8 s, so the foot is now on the first point of the walk, at x 582.
    seconds(0.8f);
    EXPECT_NEAR(bearAt().x, 582 - 90, 0.5);
    // A second door tap during the walk changes nothing.
    layer->toHose(1, 25, {582, 155}, {582, 155});
    // The other 14 of the 15 legs. Had the second tap been taken, the bear would not end at house
    // 7.
    seconds(14 * 0.8f);
    EXPECT_NEAR(bearAt().x, 2202 - 90, 0.5);
    EXPECT_NEAR(bearAt().y, 510, 0.5);
    ticks(2);
    EXPECT_FALSE(layer->isBearWalk());
    EXPECT_FALSE(layer->isCanClick());
    EXPECT_TRUE(audio().loopingEffects().empty());
    // A walk does not move the stored point.
    EXPECT_EQ(player->Pos, Vec2(430, 174));
}

TEST_F(MapHoseLayerTest, DoorWhereTheBearStandsEndsTheWalkAtOnce) {
    // Something has to be looping beforehand, or the empty list below would prove nothing.
    audio().playEffect("music/sound_cat.mp3", true);
    // The target equals the foot point, so there are no legs and the end of the walk runs inside
    // this call, with no tick needed.
    layer->toHose(0, 0, {430, 174}, {430, 174});
    EXPECT_FALSE(layer->isBearWalk());
    EXPECT_FALSE(layer->isCanClick());
    EXPECT_TRUE(audio().loopingEffects().empty());
    EXPECT_EQ(bearAt(), Vec2(340, 174));
}

TEST_F(MapHoseLayerTest, HouseTapDropsThePointAndOpensTheDialogFromTheHouse) {
    map->getScroll()->setInnerContainerPosition({-1500, 0});
    layer->moveInHose(7);
    EXPECT_TRUE(layer->isCanClick());
    // Pos is optional: the tap empties it in memory, and the key goes from the saved data as well,
    // instead of keeping an old point.
    EXPECT_FALSE(player->Pos.has_value());
    EXPECT_FALSE(core::G().userData["PimData"].contains("Pos_key"));
    EXPECT_GE(saves, 1);
    auto* d = dialog();
    ASSERT_NE(d, nullptr);
    // The house's map point is shifted by the scroll offset, so the dialog grows from x 908 on the
    // screen.
    EXPECT_EQ(d->growthStart(), Vec2(-1500 + 2408, 560));
    // Door spots are refused while the dialog is open; closing it frees them.
    layer->toHose(6, 19, {1530, 521}, {1530, 521});
    EXPECT_FALSE(layer->isBearWalk());
    d->close();
    EXPECT_FALSE(layer->isCanClick());
}

TEST_F(MapHoseLayerTest, HouseTapDuringAWalkLetsTheWalkFinishSilently) {
    layer->toHose(4, 14, {1838, 260}, {1838, 260});
    // Past the first leg, so the tap falls in the middle of a walk.
    seconds(1);
    layer->moveInHose(4);
    EXPECT_TRUE(audio().loopingEffects().empty());
    dialog()->close();
    EXPECT_TRUE(layer->isCanClick());  // the walk still runs
    // With the first second this makes 10.6 s, room for 13 whole legs of 0.8 s.
    seconds(12 * 0.8f);
    EXPECT_NEAR(bearAt().x, 1838 - 90, 0.5);
    EXPECT_FALSE(layer->isCanClick());
    EXPECT_FALSE(layer->isBearWalk());
}

TEST_F(MapHoseLayerTest, LeavingTheMapCancelsEveryPendingTimer) {
    // Without a timer pending here, the zero after the scene change would say nothing.
    EXPECT_GT(layer->pendingTimerCount(), 0u);  // the mole's go timer
    auto& scheduler = engine::Director::instance().getScheduler();
    engine::Director::instance().replaceScene(engine::Scene::create());
    ticks(1);
    // Counts the Director's whole scheduler, so a timer left behind by another part of the map
    // fails here too.
    EXPECT_EQ(scheduler.count(), 0u);
    for (const auto& f : MapHoseLayer::animationFiles())
        EXPECT_FALSE(engine::ArmatureDataManager::instance().isRegistered(f)) << f;
    // Gives a callback that still points at the destroyed layer time to fire.
    seconds(10);
}

TEST_F(MapHoseLayerTest, RowsFromTheSecondWithHousesSevenTenAndTwelveInFrontOfTheBear) {
    int houses = 0;
    bool firstRowDrawn = false;
    for (auto* child : layer->getChildren()) {
        const Vec2 p = child->getPosition();
        if (p == Vec2(2628, 348))
            firstRowDrawn = true;  // row 1, a flower
        // The width tells the houses from smaller buttons in the same layer.
        if (auto* b = dynamic_cast<engine::Button*>(child); b && b->getContentSize().width > 100) {
            ++houses;
            // The house at (2408, 560) passes with any order here; the count of three below
            // settles how many nodes stand in front.
            const bool front = p == Vec2(2408, 560) || child->getLocalZOrder() == MapHoseLayer::kHouseFrontZ;
            EXPECT_TRUE(child->getLocalZOrder() == 0 || front) << p.x << "," << p.y;
        }
    }
    EXPECT_FALSE(firstRowDrawn);
    EXPECT_EQ(houses, 13);
    int front = 0;
    // Counts children of any kind, so another node given kHouseFrontZ would break the 3.
    for (auto* child : layer->getChildren())
        front += child->getLocalZOrder() == MapHoseLayer::kHouseFrontZ ? 1 : 0;
    EXPECT_EQ(front, 3);
    EXPECT_EQ(layer->getBear()->getLocalZOrder(), MapHoseLayer::kBearZ);
}

TEST_F(MapHoseLayerTest, AfterAHouseTheNextMapPutsTheBearBackAtTheStart) {
    player->Pos = Vec2(1530, 521);
    player->saveValues();
    engine::Director::instance().replaceScene(std::make_unique<pim::MapScene>());
    ticks(1);
    // The old scene is gone, and map and layer with it, so both are read anew from the running
    // scene.
    map = static_cast<pim::MapScene*>(engine::Director::instance().getRunningScene());
    layer = map->getMapNode()->getHoseLayer();
    EXPECT_EQ(bearAt(), Vec2(1440, 521));
    // The tap empties Pos, so the next map finds no point and falls back to the start at (430,
    // 174).
    layer->moveInHose(6);
    // Taken after the tap's own save, so that only saves made by the scene change are counted
    // below.
    const int savedAfterTap = saves;
    engine::Director::instance().replaceScene(std::make_unique<pim::MapScene>());
    ticks(1);
    layer = static_cast<pim::MapScene*>(engine::Director::instance().getRunningScene())
                ->getMapNode()
                ->getHoseLayer();
    EXPECT_EQ(bearAt(), Vec2(340, 174));
    EXPECT_EQ(player->Pos, Vec2(430, 174));
    // Put back in memory only: the map's own exit save is the one after the tap.
    EXPECT_EQ(saves, savedAfterTap + 1);
}
