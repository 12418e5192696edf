// The map's animals answer the first event of a touch, each in its own way.
#include <gtest/gtest.h>

#include "../PimFixture.h"
#include "engine/anim/Armature.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "pimberly/layer/MapHoseLayer.h"
#include "pimberly/scenes/MapScene.h"
#include "pimberly/view/mapnode/MapNode.h"

using engine::Armature;
using engine::Vec2;

namespace {

// Starts each test on a running map, one tick after the scene was handed to the Director. Tests
// find an animal by its armature name, touch a map point through the dispatcher, and then read the
// animal's current movement and the recorded audio calls. map and layer are borrowed pointers: the
// Director owns the scene, so both are dead once a test replaces it.
class MapAnimalsTest : public PimFixture {
protected:
    void SetUp() override {
        PimFixture::SetUp();
        // Set before the scene is built, so that the first-visit guide does not open over the
        // animals.
        makePlayer().OnFirst = true;
        auto scene = std::make_unique<pim::MapScene>();
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
        map = scene.get();
        engine::Director::instance().runWithScene(std::move(scene));
        ticks(1);
        layer = map->getMapNode()->getHoseLayer();
    }
    // Searches the layer's direct children only and returns the first match. Children that are no
    // Armature drop out through the null cast. The result is nullptr when the name is absent,
    // hence the ASSERT_NE in the tests.
    Armature* animal(const std::string& name) const {
        for (auto* c : layer->getChildren())
            if (auto* a = dynamic_cast<Armature*>(c); a && a->getArmatureName() == name)
                return a;
        return nullptr;
    }
    // Scrolls the map point onto the screen and touches it there.
    void touchMapPoint(Vec2 p) {
        // Aims to bring the point to x 512, the middle of the 1024 wide screen, without scrolling
        // past either end. Point 2720 gives -2208 and lands at 512; point 5060 would need -4548,
        // is held at -4506 and lands at 554.
        const float offset = std::clamp(512 - p.x, -(5530.f - 1024), 0.f);
        map->getScroll()->setInnerContainerPosition({offset, 0});
        ticks(1);
        const Vec2 screen{p.x + offset, p.y};
        touches.touchBegan(map, screen);
        touches.touchEnded(screen);
        ticks(1);
    }
    // Counts over the whole recorded log, not since the last question, so a second play reads as
    // 2.
    [[nodiscard]] int played(const std::string& file) const {
        int n = 0;
        for (const auto& c : audio().calls())
            n += c.op == engine::AudioCall::Op::PlayEffect && c.file == file ? 1 : 0;
        return n;
    }

    pim::MapScene* map = nullptr;
    pim::MapHoseLayer* layer = nullptr;
    engine::TouchDispatcher touches;
};

}  // namespace

TEST_F(MapAnimalsTest, CowStopsOtherSoundsSingsAndPlaysOnce) {
    Armature* cow = animal("niuchangge");
    ASSERT_NE(cow, nullptr);
    EXPECT_FALSE(cow->getAnimation()->isPlaying());
    // A looping effect is started first, so that the empty list after the touch proves that the
    // cow stopped it.
    audio().playEffect("music/sound_mapwalk.wav", true);
    touchMapPoint({2720, 190});
    EXPECT_EQ(played("music/sound_cow.mp3"), 1);
    EXPECT_TRUE(audio().loopingEffects().empty());
    EXPECT_EQ(cow->getAnimation()->getCurrentMovementID(), "Animation1");
    // Long enough for a single run to end; a looping movement would still be playing.
    seconds(20);
    EXPECT_FALSE(cow->getAnimation()->isPlaying());
}

TEST_F(MapAnimalsTest, GrasshopperIgnoresTouchesWhileItJumps) {
    Armature* hopper = animal("mazhatiao");
    ASSERT_NE(hopper, nullptr);
    touchMapPoint({5060, 530});
    ASSERT_TRUE(hopper->getAnimation()->isPlaying());
    EXPECT_EQ(hopper->getAnimation()->getCurrentMovementID(), "Animation2");
    ticks(10);
    // Ten ticks in, the frame is far enough on that a restart by the second touch would show as a
    // smaller number.
    const float frame = hopper->getAnimation()->currentFrame();
    touchMapPoint({5060, 530});
    EXPECT_GE(hopper->getAnimation()->currentFrame(), frame);  // not started again
    seconds(20);
    EXPECT_FALSE(hopper->getAnimation()->isPlaying());
    touchMapPoint({5060, 530});
    EXPECT_TRUE(hopper->getAnimation()->isPlaying());
}

TEST_F(MapAnimalsTest, MoleRefusesTouchesFromTheEndOfItsDigUntilItComesBack) {
    Armature* mole = animal("yanshudd");
    ASSERT_NE(mole, nullptr);
    touchMapPoint({3880, 380});
    EXPECT_EQ(played("music/sound_mole.mp3"), 1);
    EXPECT_EQ(mole->getAnimation()->getCurrentMovementID(), "Animation3");
    // Let "Animation3" end: from then on the mole is away.
    for (int i = 0; i < 600 && mole->getAnimation()->getCurrentMovementID() == "Animation3" &&
                    !mole->getAnimation()->isComplete();
         ++i)
        ticks(1);
    // The loop above stops after 600 ticks at the latest, so a dig that never completes cannot
    // hang the test.
    ticks(2);
    touchMapPoint({3880, 380});
    EXPECT_EQ(played("music/sound_mole.mp3"), 1);
    // 4 s on it goes down ("Animation2"), 4 s later it comes up again and hears touches.
    seconds(4.1f);
    EXPECT_EQ(mole->getAnimation()->getCurrentMovementID(), "Animation2");
    // The extra 0.1 s puts each check just behind the 4 s mark, not on it.
    seconds(4.1f);
    EXPECT_EQ(mole->getAnimation()->getCurrentMovementID(), "Animation1");
    touchMapPoint({3880, 380});
    EXPECT_EQ(played("music/sound_mole.mp3"), 2);
}

TEST_F(MapAnimalsTest, CatJumpsAndComesBackUnlessTheMapIsLeft) {
    Armature* cat = animal("mapmao");
    ASSERT_NE(cat, nullptr);
    // Taken while the cat is at rest. The same point serves for the second touch, because by then
    // the cat is back at its old height.
    const Vec2 centre = cat->getBoundingBox().origin +
                        Vec2(cat->getBoundingBox().size.width / 2, cat->getBoundingBox().size.height / 2);
    touchMapPoint(centre);
    EXPECT_EQ(played("music/sound_cat.mp3"), 1);
    seconds(1);
    EXPECT_NEAR(cat->getPositionY(), 120, 0.5);
    seconds(2.1f);
    EXPECT_NEAR(cat->getPositionY(), 80, 0.5);
    touchMapPoint(centre);
    // One second into the second jump the cat is still up, so the scene goes while the return is
    // pending. The scheduler must then hold nothing.
    seconds(1);
    engine::Director::instance().replaceScene(engine::Scene::create());
    ticks(1);
    EXPECT_EQ(engine::Director::instance().getScheduler().count(), 0u);
}

TEST_F(MapAnimalsTest, BearDancesWhenIdleOnlyAndTouchesGoOnToTheMap) {
    Armature* bear = layer->getBear();
    const Vec2 at = bear->getBoundingBox().origin + Vec2(bear->getBoundingBox().size.width / 2, 40);
    touchMapPoint(at);
    const std::string dance = bear->getAnimation()->getCurrentMovementID();
    // Either dance passes, since the test does not fix which one is chosen.
    EXPECT_TRUE(dance == "dong1" || dance == "dong2") << dance;
    layer->toHose(7, 7, {2202, 510}, {2202, 510});
    ticks(5);
    // The bear's node stands 90 left of its foot point, so adding 90 touches it above its feet.
    const Vec2 walking = bear->getPosition() + Vec2(90, 40);
    // The dispatcher is called directly, because touchMapPoint would scroll the map and run ticks
    // first. Adding the container's offset turns the map x into a screen x.
    touches.touchBegan(map, {walking.x + map->getScroll()->getInnerContainerPosition().x, walking.y});
    touches.touchEnded({0, 0});
    // Still the movement of the walk: the touch started no dance.
    EXPECT_EQ(bear->getAnimation()->getCurrentMovementID(), "xiongzou");
}
