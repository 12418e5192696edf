// The spelling panel on a running scene: its opening, picking and dropping tiles, the two
// passes, the learnt card saved, the reveal and flight, the next card and the test's opening.
#include <gtest/gtest.h>

#include "SpellFixture.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/entity/Card.h"
#include "pimberly/view/dialog/Dialog.h"

using engine::Vec2;
using pim::StudayNode;
using pim::Words;

namespace {

// Compares tile i with slot i, which works because tiles are kept in letter order even when
// scattered. The comparison is exact, so a tile still moving counts as out of place.
bool allInPlace(const StudayNode* panel, Vec2 offset = {}) {
    const auto& slots = panel->getSlots();
    for (size_t i = 0; i < slots.size(); ++i) {
        const Words* t = panel->getTiles()[i];
        if (t->getPosition() != slots[i].centre + offset)
            return false;
    }
    return true;
}

// Looks through the running scene's direct children and returns the first dialog, or null if there
// is none. The scene keeps ownership.
pim::Dialog* findDialog() {
    for (auto* n : engine::Director::instance().getRunningScene()->getChildren()) {
        if (auto* d = dynamic_cast<pim::Dialog*>(n))
            return d;
    }
    return nullptr;
}

}  // namespace

using StudayNodeTest = SpellFixture;

TEST_F(StudayNodeTest, StartedAtACardTheWordScattersAfterFiveSecondsAndTakesTouchesAt1p9) {
    // The recording audio logs just files that exist, so without this one the word's sound could
    // not be seen at all.
    writeWord(1, 7);
    auto* panel = makePanel(1);
    panel->toStudayNum(7);
    EXPECT_EQ(panel->getCard(), 7);
    ASSERT_EQ(panel->getTiles().size(), 5u);  // snail
    EXPECT_TRUE(panel->isHelpDisabled());
    // The checks straddle the opening at 5 s: 4.95 s is just before it and 5.05 s just after.
    advance(4.95f);
    EXPECT_TRUE(allInPlace(panel)) << "the word stands in place until the opening";
    EXPECT_FALSE(played("music/snail.wav"));
    advance(0.1f);
    EXPECT_TRUE(played("music/snail.wav"));
    advance(0.9f);  // 0.95 s into the opening: scattered, hint on, touches still ignored
    EXPECT_FALSE(allInPlace(panel));
    for (const Words* t : panel->getTiles()) {
        EXPECT_FLOAT_EQ(t->getScale(), 1.5f);
        // These limits are in the row's own coordinates. The scatter may reach a little beyond the
        // box in which dropped tiles come to rest, whose x starts at 76.
        EXPECT_GE(t->getPositionX(), 30);
        EXPECT_LE(t->getPositionX(), 910);
        EXPECT_GE(t->getPositionY(), 40);
        EXPECT_LE(t->getPositionY(), 190);
        EXPECT_FALSE(t->answer);
    }
    EXPECT_FALSE(panel->isHelpDisabled());
    EXPECT_TRUE(panel->isTouchIgnored());
    // That makes 6.95 s in all, just past the 5 + 1.9 s after which tiles take touches.
    advance(1.0f);
    EXPECT_FALSE(panel->isTouchIgnored());
    EXPECT_EQ(panel->getRow()->getPosition(), Vec2(0, 0)) << "the row is back after its bobs";
}

TEST_F(StudayNodeTest, ATouchPicksATileWithin34AndNotAt35) {
    auto* panel = makePanel(1);
    startAt(panel, 1);
    const Words* tile = panel->getTiles()[0];
    const Vec2 c = panel->tileOnScreen(tile);
    // Keep the other tiles out of reach of the probe.
    for (size_t i = 1; i < panel->getTiles().size(); ++i)
        panel->getTiles()[i]->setPosition(900 - 100.f * i, 60);
    // The miss is tried first, because a hit would lift the tile and change what the second probe
    // meets.
    down(c.x + 35, c.y);
    ticks(1);
    up(c.x + 35, c.y);
    ticks(1);
    EXPECT_TRUE(tile->isVisible()) << "35 away picks nothing";
    down(c.x + 34, c.y);
    ticks(1);
    EXPECT_FALSE(tile->isVisible()) << "the drag animation stands in for the tile";
    // The lift is measured from the tile's own centre, not from the finger 34 to its right, so
    // picking a tile off centre does not shift it sideways.
    EXPECT_EQ(tile->getPosition(), panel->getRow()->convertToNodeSpace(c) + Vec2(0, 80));
    EXPECT_TRUE(played("music/1.mp3"));
    up(c.x + 34, c.y);
    ticks(1);
    EXPECT_TRUE(tile->isVisible());
}

TEST_F(StudayNodeTest, ADropSnapsWithin80OfItsSlotAndOtherwiseGlidesIntoTheBox) {
    auto* panel = makePanel(1);
    startAt(panel, 1);  // ant
    Words* a = panel->getTiles()[0];
    const Vec2 slot = panel->slotOnScreen(0);
    const Vec2 from = panel->tileOnScreen(a);
    // The dragged image floats 80 above the finger. With the finger 80 right of the slot and 80
    // below it, the image is level with the slot and exactly 80 away, the first distance that does
    // not snap.
    const Vec2 fingerOnScreen = slot + Vec2(80, -80);
    down(from.x, from.y);
    ticks(1);
    move(fingerOnScreen.x, fingerOnScreen.y);
    ticks(1);
    up(fingerOnScreen.x, fingerOnScreen.y);
    EXPECT_FALSE(a->answer) << "80 from the slot does not snap";
    EXPECT_FLOAT_EQ(a->getScale(), 1.5f);
    // It shows at the finger, 80 below where its drag image was, then glides inside the box.
    const Vec2 finger = panel->getRow()->convertToNodeSpace(slot + Vec2(80, -80));
    EXPECT_EQ(a->getPosition(), finger);
    // Long enough for the glide to end, so the resting place can be compared exactly.
    advance(0.55f);
    EXPECT_EQ(a->getPosition(), pim::SpellRules::clampLoose(finger, 86, 960, 460));
    EXPECT_EQ(a->getLocalZOrder(), StudayNode::kRestingTileZ);

    // drag() subtracts the lift itself, so this offset is that of the image: 79 away, which snaps.
    drag(panel->tileOnScreen(a), slot + Vec2(79, 0));
    EXPECT_TRUE(a->answer);
    EXPECT_TRUE(panel->getSlots()[0].on);
    EXPECT_EQ(a->getPosition(), panel->getSlots()[0].centre);
    EXPECT_EQ(panel->getRightTnum(), 1);
    // The tile takes its slot's position at once, but turning upright and shrinking from 1.5 to 1
    // take time.
    advance(0.7f);
    EXPECT_FLOAT_EQ(a->getRotation(), 0) << "a tile in a slot ends upright";
    EXPECT_FLOAT_EQ(a->getScale(), 1);
}

TEST_F(StudayNodeTest, LiftingATileFreesOnlyItsOwnSlot) {
    auto* panel = makePanel(1);
    startAt(panel, 5);  // moth
    auto* tiles = &panel->getTiles();
    drag(panel->tileOnScreen((*tiles)[0]), panel->slotOnScreen(0));
    drag(panel->tileOnScreen((*tiles)[1]), panel->slotOnScreen(1));
    ASSERT_TRUE(panel->getSlots()[0].on && panel->getSlots()[1].on);
    // A loose tile lifted frees nothing.
    const Vec2 loose = panel->tileOnScreen((*tiles)[3]);
    // Tile 3 has not been placed, so lifting it must leave both filled slots as they are.
    down(loose.x, loose.y);
    ticks(1);
    EXPECT_TRUE(panel->getSlots()[0].on && panel->getSlots()[1].on);
    up(loose.x, loose.y);
    ticks(1);
    const Vec2 placed = panel->tileOnScreen((*tiles)[0]);
    down(placed.x, placed.y);
    ticks(1);
    EXPECT_FALSE(panel->getSlots()[0].on);
    EXPECT_TRUE(panel->getSlots()[1].on);
    EXPECT_FALSE((*tiles)[0]->answer);
    // The tile must let go of its slot number along with its answer mark, or it would still name a
    // slot that is now free for another tile.
    EXPECT_EQ((*tiles)[0]->onPos, Words::kNoSlot);
    up(placed.x, placed.y);
    ticks(1);
}

TEST_F(StudayNodeTest, TheHintFillsTheLeftmostFreeSlotAndStopsAtNMinusOne) {
    auto* panel = makePanel(1);
    panel->toStudayNum(8);  // spider: 6 letters
    // Pressed while the word still stands in its opening, so the hint is refused: it logs and
    // places nothing.
    panel->helpBtn();
    EXPECT_TRUE(logged("···－－不可 帮助"));
    EXPECT_EQ(panel->getRightTnum(), 0);
    advance(5.f + 1.95f);
    // The child puts the third letter home first; the hint still starts from the left.
    Words* third = panel->getTiles()[2];
    // Dragged tiles count towards the hint's limit too. This one makes 1, the next three hints
    // fill slots 0, 1 and 3 and make 4, and the fourth hint reaches 5.
    drag(panel->tileOnScreen(third), panel->slotOnScreen(2));
    ASSERT_TRUE(panel->getSlots()[2].on);
    panel->helpBtn();
    EXPECT_TRUE(panel->getSlots()[0].on);
    EXPECT_FALSE(panel->getSlots()[1].on);
    panel->helpBtn();
    panel->helpBtn();
    EXPECT_TRUE(panel->getSlots()[1].on);
    EXPECT_TRUE(panel->getSlots()[3].on);
    EXPECT_FALSE(panel->isHelpDisabled());
    panel->helpBtn();  // the count reaches 5 = n - 1
    EXPECT_TRUE(panel->getSlots()[4].on);
    EXPECT_TRUE(panel->isHelpDisabled());
    EXPECT_EQ(panel->getHelpButton()->getColor(), StudayNode::kHintOff);
    // One more press on the disabled hint must change nothing, so the last slot stays empty.
    panel->helpBtn();
    EXPECT_FALSE(panel->getSlots()[5].on) << "the last slot is left to the child";
}

TEST_F(StudayNodeTest, TwoPassesByDragsLearnTheCardSaveItAndFlyItToTheBook) {
    auto* panel = makePanel(3);
    startAt(panel, 4);  // cow
    // The first pass raises the pass count to 1 but does not learn the card.
    spellByDrags(panel);
    EXPECT_EQ(panel->getLearnWordNum(), 1);
    EXPECT_TRUE(played("music/dialogue_right1.mp3"));
    EXPECT_TRUE(panel->isHelpDisabled());
    // The second pass is set up 1.4 s after the first one ends, so this looks just after it.
    advance(1.45f);
    // Second pass: loose tiles, at most n - 2 outlines, never the last.
    int outlines = 0;
    for (auto* o : panel->getOutlines())
        outlines += o->isVisible() ? 1 : 0;
    // cow has 3 letters, so n - 2 = 1 outline stays.
    EXPECT_EQ(outlines, 1);
    EXPECT_FALSE(panel->getOutlines().back()->isVisible());
    EXPECT_FALSE(panel->isHelpDisabled());
    EXPECT_FALSE(panel->getTiles()[0]->answer);
    EXPECT_FALSE(player().isCardLearnt(3, 4));

    advance(0.6f);
    // Taken right before the second pass, so a later rise belongs to winning the card.
    const int savesBefore = saves;
    spellByDrags(panel);
    EXPECT_TRUE(played("music/dialogue_right3.mp3"));
    EXPECT_TRUE(player().isCardLearnt(3, 4));
    EXPECT_GT(saves, savesBefore);
    // The saved lists count from 0: house 3 is entry 2 and card 4 is entry 3.
    EXPECT_EQ(core::G().userData["PimData"]["Levs_key"][2][3]["onGet"], true) << "the save holds the card";
    // canmove is true from the winning drop until the card has flown into the book, and false
    // again once the next card is there.
    EXPECT_TRUE(panel->canmove);
    EXPECT_TRUE(logged("学会卡片:[3_4]"));

    // Closing the celebration starts the reveal: the won card shows at 1.17 s.
    ASSERT_TRUE(closeCelebration());
    advance(1.2f);
    ASSERT_NE(panel->getRevealCard(), nullptr);
    EXPECT_EQ(panel->getRevealCard()->getCfg(), 4);
    EXPECT_TRUE(panel->getRevealCard()->isAnimated());
    EXPECT_EQ(panel->getSmallCard(), nullptr);
    EXPECT_TRUE(panel->isCardWaiting());
    // The won card stays until a tap, so without this the flight does not begin and no next card
    // comes.
    tap(900, 700);  // anywhere right of the panel's left edge
    EXPECT_FALSE(panel->isCardWaiting());
    advance(1.0f);
    EXPECT_NEAR(panel->getRevealCard()->getScale(), 0.1f, 1e-3);
    // The flight ends at (804, 698), near the top right corner of the 1024 x 768 screen.
    EXPECT_EQ(panel->getRevealCard()->getPosition(), Vec2(1024 - 220, 768 - 70));
    // 1.55 s after the tap the card and its layer are gone and the panel has moved on by itself.
    advance(0.55f);
    EXPECT_EQ(panel->getRevealCard(), nullptr);
    EXPECT_EQ(panel->getRevealLayer(), nullptr);
    EXPECT_FALSE(panel->canmove);
    EXPECT_EQ(panel->getCard(), 5) << "the next card comes";
    EXPECT_EQ(panel->getLearnWordNum(), 0);
    // A card that follows on its own opens after a different delay from one started with
    // toStudayNum.
    EXPECT_FLOAT_EQ(panel->openingDelay(), StudayNode::kNextOpeningDelay);
}

TEST_F(StudayNodeTest, ACelebrationThatCannotShowGoesStraightToTheReveal) {
    auto* panel = makePanel(1);
    startAt(panel, 1);
    spellByDrags(panel);
    advance(1.5f);
    // The service that shows windows is taken away after the first pass, so just the end of the
    // second pass has to do without it.
    core::G().GFuncs = core::noService<core::GFuncs>();
    spellByDrags(panel);
    ASSERT_TRUE(player().isCardLearnt(1, 1));
    // No celebration is closed here. The reveal has to start by itself within the same 1.2 s.
    advance(1.2f);
    ASSERT_NE(panel->getRevealCard(), nullptr) << "the child is not left waiting";
    tap(900, 700);
    advance(1.55f);
    EXPECT_EQ(panel->getCard(), 2);
    EXPECT_FALSE(panel->canmove);
}

TEST_F(StudayNodeTest, RedroppingDuringTheSecondPassSetUpDoesNotCountAsTheSecondPass) {
    auto* panel = makePanel(1);
    startAt(panel, 1);
    spellByDrags(panel);
    ASSERT_EQ(panel->getLearnWordNum(), 1);
    // Within the 1.4 s: lift a tile out of its slot and put it back.
    Words* a = panel->getTiles()[0];
    // Putting the tile back fills all the slots again while the pass count is already 1. That
    // looks just like a finished second pass, which would learn the card without the word being
    // spelt again.
    drag(panel->tileOnScreen(a), panel->slotOnScreen(0));
    ASSERT_TRUE(a->answer);
    EXPECT_FALSE(player().isCardLearnt(1, 1));
    EXPECT_FALSE(panel->canmove);
    // The set-up still comes at its time and loosens the tiles, including the one just put back.
    advance(1.5f);
    EXPECT_FALSE(a->answer) << "the second pass starts loose";
}

TEST_F(StudayNodeTest, ACardChosenAfterAFirstPassElsewhereStartsAtItsFirstPass) {
    auto* panel = makePanel(1);
    startAt(panel, 1);
    spellByDrags(panel);
    ASSERT_EQ(panel->getLearnWordNum(), 1);
    // Choosing a card resets the pass count and must also drop the second pass still due for the
    // old card.
    panel->toStudayNum(3);  // back to the choose panel, then card 3 from the chooser
    EXPECT_EQ(panel->getLearnWordNum(), 0);
    // Past the 1.4 s at which the old set-up was due. A second pass hides the last outline, so a
    // visible one shows that it did not run.
    advance(1.5f);
    EXPECT_TRUE(panel->getOutlines().back()->isVisible()) << "the old card's second pass never comes";
    // With the 1.5 s above this makes 7 s since card 3 was chosen, so its tiles take touches
    // again.
    advance(5.5f);
    spellByDrags(panel);
    EXPECT_EQ(panel->getLearnWordNum(), 1);
    EXPECT_FALSE(player().isCardLearnt(1, 3));
    EXPECT_FALSE(player().isCardLearnt(1, 1));
}

TEST_F(StudayNodeTest, AHintThatFillsTheLastSlotCompletesTheWord) {
    auto* panel = makePanel(1);
    startAt(panel, 1);  // ant: 3 letters
    // Two drops bring the count to n - 1 = 2. The limit is applied when a hint places a tile, not
    // by a drop, so the hint stays enabled and may fill the last slot.
    drag(panel->tileOnScreen(panel->getTiles()[0]), panel->slotOnScreen(0));
    drag(panel->tileOnScreen(panel->getTiles()[1]), panel->slotOnScreen(1));
    ASSERT_FALSE(panel->isHelpDisabled()) << "drops alone never disable the hint";
    // A tile placed by the hint completes the pass just as a dropped one does.
    panel->helpBtn();
    EXPECT_EQ(panel->getLearnWordNum(), 1);
    EXPECT_TRUE(played("music/dialogue_right1.mp3"));
}

TEST_F(StudayNodeTest, ACancelledDragPutsTheTileBackLoose) {
    auto* panel = makePanel(1);
    startAt(panel, 1);
    Words* a = panel->getTiles()[0];
    const Vec2 c = panel->tileOnScreen(a);
    down(c.x, c.y);
    ticks(1);
    // The touch ends without a drop, so the hidden tile has to come back by this path as well,
    // without filling a slot.
    cancel();
    ticks(1);
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(a->answer);
    EXPECT_EQ(panel->getLearnWordNum(), 0);
}

TEST_F(StudayNodeTest, LearningTheLastCardOpensTheTestWithItsNotice) {
    // Records each call the panel makes to its owner, so both the mode and the number of calls can
    // be checked.
    std::vector<std::pair<int, int>> modes;
    auto* panel = makePanel(1, [&](int mode, int card) { modes.emplace_back(mode, card); });
    // Marks cards 1 to 14 in the player's records directly, leaving 15 as the one that completes
    // the house.
    learnAllBut(1, 15);
    startAt(panel, 15);
    spellByDrags(panel);
    advance(1.5f);
    spellByDrags(panel);
    ASSERT_TRUE(player().isCardLearnt(1, 15));
    ASSERT_TRUE(closeCelebration());
    advance(1.2f);
    tap(900, 700);
    advance(1.55f);
    EXPECT_TRUE(played("music/dialogue_studyfinish.mp3"));
    EXPECT_TRUE(player().isTestOpen(1));
    EXPECT_TRUE(player().isTestNoticeShown(1));
    // With the house complete the panel stops here instead of going on to card 1.
    EXPECT_TRUE(panel->getTiles().empty()) << "no card is built";
    pim::Dialog* notice = findDialog();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getNum(), 4);
    // Closing the notice is what reports to the owner: one call, with mode 3.
    notice->close();
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0].first, 3);
}

TEST_F(StudayNodeTest, AHouseLearntAndAnnouncedIsGoneThroughAgainFifteenThenOne) {
    auto* panel = makePanel(2);
    // No card is numbered 0, so this marks all fifteen as learnt.
    learnAllBut(2, 0);
    // Set beforehand so that the house is not treated as newly finished. Without it, winning card
    // 15 would bring the finish sound and the notice, as in the test above.
    player().TestOn() = engine::Json::array({false, true});
    startAt(panel, 15);
    spellByDrags(panel);
    advance(1.5f);
    spellByDrags(panel);
    ASSERT_TRUE(closeCelebration());
    advance(1.2f);
    tap(900, 700);
    advance(1.55f);
    EXPECT_FALSE(played("music/dialogue_studyfinish.mp3"));
    // With no notice due, 15 is followed by 1 and a card is built again.
    EXPECT_EQ(panel->getCard(), 1);
    EXPECT_EQ(panel->getTiles().size(), 4u);  // pear
}

TEST_F(StudayNodeTest, AfterLeavingTheSceneDuringTheOpeningNothingOfThePanelRuns) {
    // The file has to exist, or the last check would hold even if the sound were asked for.
    writeWord(1, 1);
    auto* panel = makePanel(1);
    panel->toStudayNum(1);
    advance(1.f);
    // The old scene owns the panel, so the pointer must not be used after this. The opening is
    // still 4 s away at this point.
    engine::Director::instance().replaceScene(engine::Scene::create());
    // Runs to 7 s in all, well past the 5 s at which the word's sound was due.
    advance(6.f);
    EXPECT_FALSE(played("music/ant.wav"));
}
