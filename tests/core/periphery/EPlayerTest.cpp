// The elliptical carousel: where its items stand, how a drag turns the ring and how it snaps.
#include "core/components/EPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "PeripheryFixture.h"
#include "engine/scene/LayerColor.h"

namespace {

using core::EPlayer;
using core::EPnode;

// An item with a square visual that counts its selection marks.
class Badge : public EPnode {
public:
    using EPnode::EPnode;
    void _onSelect() override { selected = true; }
    void _onUnSelect() override { selected = false; }
    bool selected = false;

protected:
    std::unique_ptr<engine::Node> _initEffect() override {
        // The size has to be set by the time the visual has been made; an item that never sets it
        // gets no visual, as Faceless shows.
        contentSize = engine::Size{60, 60};
        // Indexes 1 to 6 give red values from 40 to 240. A seventh item would reach 280, which the
        // cast to eight bits turns into 24.
        auto v =
            engine::LayerColor::create({static_cast<std::uint8_t>(40 * getIndex()), 120, 200, 255}, 60, 60);
        // With the anchor respected and set to the middle, the position of the visual is its
        // centre. Otherwise its lower left corner would stand on the ellipse and the points
        // checked below would be off by half its size.
        v->setIgnoreAnchorPointForPosition(false);
        v->setAnchorPoint({0.5f, 0.5f});
        return v;
    }
};

// Sets no contentSize and overrides nothing, for the case of an item that has nothing to show.
class Faceless : public EPnode {
public:
    using EPnode::EPnode;
};

class EPlayerTest : public PeripheryFixture {
protected:
    void SetUp() override {
        PeripheryFixture::SetUp();
        scene = runScene();
        ring = scene->addChild(
            std::make_unique<EPlayer>(EPlayer::readerOf<Badge>(), 6, 300, 100, engine::Vec2{512, 384}));
        // The callback is set after the ring has been built, so the selection of item 1 during
        // construction is not recorded and picked starts empty.
        ring->onSelect([this](EPnode* item) { picked.push_back(item->getIndex()); });
    }
    [[nodiscard]] double angleOf(int index) const { return ring->getItemByIndex(index)->getAngle(); }
    // The static cast holds only because SetUp fills this ring through readerOf<Badge>; a ring of
    // other items must not be read this way.
    [[nodiscard]] Badge* badge(int index) const { return static_cast<Badge*>(ring->getItemByIndex(index)); }
    void drag(engine::Vec2 from, float dx) {
        touches.touchBegan(scene, from);
        touches.touchMoved({from.x + dx, from.y});
        touches.touchEnded({from.x + dx, from.y});
    }

    engine::Scene* scene = nullptr;
    EPlayer* ring = nullptr;
    std::vector<int> picked;
};

TEST_F(EPlayerTest, SixItemsStandOnTheEllipseFrontLargestAndOnTop) {
    // Six items stand 60 degrees apart, counted from the front at 270 and wrapped at 360, so item
    // 3 is at 390 - 360 = 30. Item 2 is 60 from the front: 0.5 + 120 / 180 * 0.5 = 0.8333. Item 4
    // is 180 away, where the first term is 0 and the floor of 0.05 gives 0.55.
    struct Case {
        int index;
        double angle;
        float scale;
    };
    // Scale: 0.5 + max((180 - d) / 180 * 0.5, 0.05), d the distance from the front along the circle.
    const Case cases[] = {{1, 270, 1.0f}, {2, 330, 0.8333f}, {3, 30, 0.6667f},
                          {4, 90, 0.55f}, {5, 150, 0.6667f}, {6, 210, 0.8333f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        auto* item = badge(c.index);
        EXPECT_NEAR(item->getAngle(), c.angle, 1e-9);
        EXPECT_NEAR(item->getScale(), c.scale, 1e-3);
        const double rad = c.angle * std::numbers::pi / 180;
        // The position is that of the visual, relative to the ring's centre. Item 2 at 330 degrees
        // stands at about (259.8, -50).
        const engine::Vec2 p = item->getEffect()->getPosition();
        EXPECT_NEAR(p.x, 300 * std::cos(rad), 1e-3);
        EXPECT_NEAR(p.y, 100 * std::sin(rad), 1e-3);
        EXPECT_EQ(item->getPosition(), engine::Vec2()) << "the item node stays at the carousel's origin";
        EXPECT_EQ(item->selected, c.index == 1);
    }
    EXPECT_EQ(ring->getItems().back(), badge(1)) << "nearest last, so drawn on top";
    EXPECT_EQ(ring->getItems().front(), badge(4)) << "the back item first, beneath every other";
    // Nearer the front along the circle is drawn above: item 3 (at 30) above item 4 (at 90).
    EXPECT_GT(badge(3)->getLocalZOrder(), badge(4)->getLocalZOrder());
    EXPECT_GT(badge(2)->getLocalZOrder(), badge(3)->getLocalZOrder());
    EXPECT_GT(badge(1)->getLocalZOrder(), badge(2)->getLocalZOrder());
    EXPECT_EQ(ring->getPosition(), engine::Vec2(512, 384));
    EXPECT_EQ(ring->getCurSelect(), badge(1));

    // The front visual lies on the ellipse, 100 below the centre on screen.
    const engine::Vec2 front = badge(1)->getEffect()->convertToWorldSpace({30, 30});
    // The local point (30, 30) is the middle of the 60 by 60 visual and also its anchor, so the
    // scale does not move it: 384 - 100 = 284.
    EXPECT_NEAR(front.x, 512, 1e-3);
    EXPECT_NEAR(front.y, 284, 1e-3);

    if (useGeneratedResources())
        writeFrame("carousel");
}

TEST_F(EPlayerTest, DragTurnsOneDegreePerPointAndReleaseSnapsToTheNearest) {
    struct Case {
        const char* name;
        engine::Vec2 from;
        float dx;
        double firstAfterDrag;  // item 1's angle while the finger is down
        int chosen;
    };
    // The centre is at y 384, so 300 lies below it and 420 above. After 20 degrees item 1 is 20
    // from the front and item 6, at 230, is 40 away, so item 1 returns. After 40 degrees item 6 is
    // at 250, only 20 away, and wins. Above the centre the angles fall, and item 2 comes from 330
    // to 290.
    const Case cases[] = {
        {"20 right below the centre, back to item 1", {400, 300}, 20, 290, 1},
        {"40 right below the centre, on to item 6", {400, 300}, 40, 310, 6},
        {"40 right above the centre turns the other way", {400, 420}, 40, 230, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ring->selectTo(1);
        // selectTo reports a selection too, so the list is cleared after it and not before; one
        // entry is then the mark of one snap.
        picked.clear();
        touches.touchBegan(scene, c.from);
        touches.touchMoved({c.from.x + c.dx, c.from.y});
        EXPECT_NEAR(angleOf(1), c.firstAfterDrag, 1e-9);
        EXPECT_TRUE(badge(1)->selected) << "the marks wait for the snap";
        touches.touchEnded({c.from.x + c.dx, c.from.y});
        ASSERT_EQ(picked.size(), 1u);
        EXPECT_EQ(picked[0], c.chosen);
        EXPECT_NEAR(angleOf(c.chosen), 270, 1e-9) << "the snap lands at the release";
        advance(1);
        EXPECT_NEAR(angleOf(c.chosen), 270, 1e-9) << "and stays over the next frames";
        EXPECT_EQ(ring->getCurSelect(), badge(c.chosen));
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(badge(i)->selected, i == c.chosen) << i;
    }
}

TEST_F(EPlayerTest, SelectToTurnsTheItemToTheFrontAndCancelLeavesTheRing) {
    // Item 4 stands at 90, so the ring turns by 180 and item 1 goes from 270 to 450, which wraps
    // to 90.
    ring->selectTo(4);
    EXPECT_NEAR(angleOf(4), 270, 1e-9);
    EXPECT_NEAR(angleOf(1), 90, 1e-9);
    EXPECT_EQ(picked, std::vector<int>{4});
    EXPECT_TRUE(badge(4)->selected);
    EXPECT_FALSE(badge(1)->selected);
    EXPECT_FLOAT_EQ(badge(4)->getScale(), 1.0f);

    ring->selectTo(99);  // no such item: no turn, a snap with the front item
    EXPECT_EQ(picked.back(), 4);
    EXPECT_TRUE(logged("EPlayer:selectTo"));

    touches.touchBegan(scene, {400, 300});
    touches.touchMoved({415, 300});
    touches.touchCancelled();
    EXPECT_NEAR(angleOf(4), 285, 1e-9) << "a cancelled drag stays where it was left";
    // The two entries come from the two selectTo calls; the cancelled drag adds none, as no snap
    // follows it.
    EXPECT_EQ(picked.size(), 2u);
}

TEST_F(EPlayerTest, TouchesOutsideTheRingAreNotTaken) {
    // The touch begins 492 left of the centre and 364 below it, far beyond the radii of 300 and
    // 100.
    drag({20, 20}, 30);
    EXPECT_NEAR(angleOf(1), 270, 1e-9);
    EXPECT_TRUE(picked.empty());
}

TEST_F(EPlayerTest, FractionalDragsStillSnapExactlyToTheFront) {
    // The drags follow each other without a reset, so rounding errors left by one snap would pile
    // up in the next. Half the distance between two items is 30 degrees: 29.9 falls back to the
    // same item, while -31.4 goes on to the neighbour, which is then 28.6 from the front.
    for (float dx : {0.3f, 7.7f, -13.1f, 29.9f, -31.4f}) {
        drag({400, 300}, dx);
        EXPECT_TRUE(ring->getCurSelect()->getAngle() == 270 ||
                    std::abs(ring->getCurSelect()->getAngle() - 270) < 1e-6);
        // Exactly one mark may remain, so a snap has to clear the old front item as well as mark
        // the new one.
        EXPECT_EQ(std::count_if(ring->getItems().begin(), ring->getItems().end(),
                                [](EPnode* i) { return static_cast<Badge*>(i)->selected; }),
                  1)
            << dx;
    }
}

TEST_F(EPlayerTest, FrontNearZeroSnapsAcrossTheWrap) {
    // Start angle 350: the front is at 10, item 1 there, item 4 of 4 at 280.
    auto* ring2 = scene->addChild(
        std::make_unique<EPlayer>(EPlayer::readerOf<Badge>(), 4, 200, 50, engine::Vec2{512, 600}, 350.0));
    EXPECT_NEAR(ring2->getItemByIndex(1)->getAngle(), 10, 1e-9);
    // A plain difference would put item 1 at 355 - 10 = 345 from the front and choose item 2 at
    // 75. The distance has to be taken the short way round, where item 1 is only 15 away.
    ring2->_changeRAngle(-15);  // item 1 at 355, 15 from the front across 0; item 2 at 85, 75 away
    ring2->_moveToAngle();
    EXPECT_EQ(ring2->getCurSelect(), ring2->getItemByIndex(1));
    EXPECT_NEAR(ring2->getItemByIndex(1)->getAngle(), 10, 1e-9);
}

TEST_F(EPlayerTest, ItemWithoutContentSizeLogsShowsNothingAndStillTurns) {
    auto* bare = scene->addChild(
        std::make_unique<EPlayer>(EPlayer::readerOf<Faceless>(), 3, 200, 50, engine::Vec2{512, 200}));
    // One line for each of the three items, which still take their places in the ring without a
    // visual.
    EXPECT_EQ(count("[EPnode] ctor 请设置 contentSize"), 3);
    ASSERT_EQ(bare->getItems().size(), 3u);
    for (auto* item : bare->getItems())
        EXPECT_EQ(item->getEffect(), nullptr);
    // Three items stand 120 apart, so with item 2 at 270 item 1 has to be at 150.
    bare->selectTo(2);
    EXPECT_NEAR(bare->getItemByIndex(2)->getAngle(), 270, 1e-9);
    EXPECT_NEAR(bare->getItemByIndex(1)->getAngle(), 150, 1e-9);
}

TEST(EPnodeAngle, WrapsIntoZeroTo360) {
    // The tiny negative value is the trap: adding 360 to -1e-15 rounds to exactly 360 in a double,
    // which lies outside the range and has to become 0. For 725 two full turns are taken off.
    const std::pair<double, double> cases[] = {{-90, 270}, {360, 0}, {725, 5}, {-1e-15, 0}, {359.5, 359.5}};
    for (auto [in, out] : cases)
        EXPECT_DOUBLE_EQ(EPnode::wrapAngle(in), out) << in;
}

}  // namespace
