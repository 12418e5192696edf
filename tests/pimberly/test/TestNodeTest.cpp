// The picture test: the questions in word-list order, four cards with one right, the answers'
// counts and the time, the hints, the bear's hold and the result dialog.
#include <gtest/gtest.h>

#include <set>

#include "../spelling/SpellFixture.h"
#include "core/components/NumNode.h"
#include "engine/ui/Button.h"
#include "pimberly/config/ContentTables.h"
#include "pimberly/entity/Cardx.h"
#include "pimberly/view/dialog/Dialog.h"
#include "pimberly/view/studaynode/TestNode.h"

using engine::Vec2;
using pim::Cardx;
using pim::TestNode;

namespace {

// Looks through the running scene's direct children and returns the first one that casts to
// Dialog. A dialog nested deeper is not found, and without one the result is nullptr, so a caller
// must check it before use.
pim::Dialog* findDialog() {
    for (auto* n : engine::Director::instance().getRunningScene()->getChildren()) {
        if (auto* d = dynamic_cast<pim::Dialog*>(n))
            return d;
    }
    return nullptr;
}

}  // namespace

// Plays the picture test as a child would, by taps at screen points, and moves time on by hand
// between them.
class TestNodeTest : public SpellFixture {
protected:
    // The base set-up runs first. Houses 1 to 8 need their 15 pictures each because the wrong
    // cards are drawn from those houses, whatever house is being tested.
    void SetUp() override {
        SpellFixture::SetUp();
        writePng("image/cardx/cardx_f.png", 200, 260);
        writePng("image/pm_r.png", 60, 60);
        writePng("image/knowicon.png", 200, 80);
        for (int h : {1, 2, 3, 4, 5, 6, 7, 8, 11})
            for (int c = 1; c <= 15; ++c)
                writePng(AssetNames::testCardImage(h, c), 200, 260);
    }
    // The scene takes ownership, so the returned pointer lives as long as the scene does. The
    // callback notes its mode in modes and ignores the card. With the node at x = 512 its own
    // coordinates differ from the screen's, which is why touch points go through
    // convertToWorldSpace.
    TestNode* makeTest(int house) {
        auto* scene = runScene();
        auto test = std::make_unique<TestNode>(TestNode::Config{
            .mark = house, .callback = [this](int mode, int card) { modes.push_back(mode); }});
        test->setPosition(512, 0);
        return scene->addChild(std::move(test), 1);
    }
    // The centre of a card slot (0..3) on the screen.
    static Vec2 cardOnScreen(const TestNode* test, size_t slot) {
        return test->convertToWorldSpace({TestNode::kCardX[slot], TestNode::kCardY});
    }
    // Gives the card's index from 0 to 3, or 4 when it is not among the cards. 4 is outside
    // kCardX, so such a result must not be passed to tapCard.
    size_t slotOf(const TestNode* test, const Cardx* card) const {
        for (size_t s = 0; s < 4; ++s) {
            if (test->getCards()[s] == card)
                return s;
        }
        return 4;
    }
    // Takes the slot after the right card's and wraps round: with the right card in slot 3, (3 +
    // 1) % 4 = 0.
    size_t wrongSlot(const TestNode* test) const { return (slotOf(test, test->getRightCard()) + 1) % 4; }
    // Goes by the slot's fixed place and not by the card, so it can also tap while cards are
    // closed or still coming in.
    void tapCard(const TestNode* test, size_t slot) {
        const Vec2 p = cardOnScreen(test, slot);
        tap(p.x, p.y);
    }
    // Modes received by the callback, in order of arrival; its size shows how often the callback
    // ran.
    std::vector<int> modes;
};

// The set holds the three wrong keys and the right one, so a size of 4 rules out any repeat. The
// keys from houses 11 and 13 show that the range 1 to 8 holds even when the question's own house
// lies outside it.
TEST(TestNodeDraw, WrongCardsDifferFromEachOtherAndTheRightOneAndComeFromHousesOneToEight) {
    for (const std::string key : {"3_7", "1_1", "11_4", "13_15"}) {
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            engine::Random random(seed);
            const auto wrong = TestNode::wrongKeys(key, random);
            ASSERT_EQ(wrong.size(), 3u);
            std::set<std::string> all(wrong.begin(), wrong.end());
            all.insert(key);
            EXPECT_EQ(all.size(), 4u) << key << " seed " << seed;
            for (const auto& w : wrong) {
                // A key is house and card joined by an underscore: "3_7" splits into house 3 and
                // card 7.
                const int house = std::stoi(w.substr(0, w.find('_')));
                const int card = std::stoi(w.substr(w.find('_') + 1));
                EXPECT_GE(house, 1);
                EXPECT_LE(house, 8);
                EXPECT_GE(card, 1);
                EXPECT_LE(card, 15);
            }
        }
    }
}

// "orange" (fruit shop, park) and "chicken" (zoo, vegetable market) have a card in two houses.
TEST(TestNodeDraw, NoWrongCardCarriesTheQuestionsWord) {
    auto wordOf = [](const std::string& key) {
        // stoi stops at the underscore, so "7_15" gives house 7, and the text after it gives card
        // 15. A row without a word gives empty text, so two such rows would count as the same
        // word.
        return wordRow(std::stoi(key), std::stoi(key.substr(key.find('_') + 1))).value("word", "");
    };
    // Different keys are not enough for these questions, since the twin card has another key but
    // the same word. Eight houses of 15 make 120 cards, so with even draws 400 rounds of three
    // would meet the twin about ten times if it were not kept out.
    for (const std::string key : {"2_12", "7_15", "3_14", "8_12"}) {
        for (std::uint32_t seed = 1; seed <= 400; ++seed) {
            engine::Random random(seed);
            for (const auto& w : TestNode::wrongKeys(key, random))
                EXPECT_NE(wordOf(w), wordOf(key)) << key << " seed " << seed << " drew " << w;
        }
    }
}

// The slot passed to placeKeys counts from 1, unlike slotOf, which counts from 0. The wrong keys
// keep their order: slot 2 gives a, R, b, c.
TEST(TestNodeDraw, TheRightKeyTakesItsSlotAndTheWrongOnesFillTheRestFromTheLeft) {
    const std::vector<std::string> wrong{"a", "b", "c"};
    using Keys = std::array<std::string, 4>;
    EXPECT_EQ(TestNode::placeKeys("R", wrong, 1), (Keys{"R", "a", "b", "c"}));
    EXPECT_EQ(TestNode::placeKeys("R", wrong, 2), (Keys{"a", "R", "b", "c"}));
    EXPECT_EQ(TestNode::placeKeys("R", wrong, 3), (Keys{"a", "b", "R", "c"}));
    EXPECT_EQ(TestNode::placeKeys("R", wrong, 4), (Keys{"a", "b", "c", "R"}));
}

// Follows one question from its start through a right answer into the next. The first run skips
// the entrance that later questions have, so a tap counts after a single tick.
TEST_F(TestNodeTest, TheFirstRunShowsQuestionOneAtOnceAndARightAnswerFlipsTheOthersDown) {
    auto* test = makeTest(3);
    test->forNextLAction(0);
    ticks(1);
    EXPECT_EQ(test->getWordNum(), 1);
    ASSERT_EQ(test->getCards().size(), 4u);
    ASSERT_NE(test->getRightCard(), nullptr);
    // House 3 and question 1 make the key 3_1; the question number is also the card number within
    // the house.
    EXPECT_EQ(test->getRightCard()->shownKey(), "3_1");
    EXPECT_EQ(test->getWordRow()->getChildrenCount(), 3u) << "cat";
    EXPECT_EQ(test->getWordRow()->getPosition(), Vec2(480, 460 - 80));
    EXPECT_FALSE(test->isQuestionClosed());

    // The slot is noted before the answer so that the loop below can tell which card has to stay
    // picture side up.
    const size_t right = slotOf(test, test->getRightCard());
    tapCard(test, right);
    EXPECT_EQ(test->getRnums(), 1);
    EXPECT_TRUE(played("music/dialogue_right.mp3"));
    EXPECT_TRUE(test->isQuestionClosed());
    EXPECT_TRUE(test->isHeld());
    EXPECT_FLOAT_EQ(test->getRightCard()->getFace()->getScale(), 1) << "released before the click";
    EXPECT_EQ(test->getRightCard()->getFace()->getChildrenCount(), 1u) << "the tick";
    // Long enough for the flips to end: the three wrong cards then show their backs and the right
    // one keeps its picture.
    advance(1.05f);
    for (size_t s = 0; s < 4; ++s)
        EXPECT_EQ(test->getCards()[s]->showsPicture(), s == right) << s;

    // 3 s after the answer question 2 comes in; open at 1.1 s, choosable at 1.5 s.
    advance(2.f);
    EXPECT_EQ(test->getWordNum(), 2);
    // The two waits before this add up to 3.05 s, so question 2 is 0.05 s old. It is now about
    // 1.25 s old, open but not yet choosable.
    advance(1.2f);
    EXPECT_FALSE(test->isQuestionClosed());
    tapCard(test, slotOf(test, test->getRightCard()));
    EXPECT_EQ(test->getRnums(), 1) << "between 1.1 s and 1.5 s the cards ignore taps";
    // Brings question 2 to about 1.6 s, past the 1.5 s from which taps count.
    advance(0.35f);
    EXPECT_EQ(test->getRightCard()->shownKey(), "3_2");
    tapCard(test, slotOf(test, test->getRightCard()));
    EXPECT_EQ(test->getRnums(), 2);
}

// Unlike a right answer, a wrong one leaves the four pictures up, so the child can compare the
// choice with the ticked card.
TEST_F(TestNodeTest, AWrongAnswerGreysTheChosenCardTicksTheRightOneAndFlipsNothing) {
    auto* test = makeTest(1);
    test->forNextLAction(0);
    ticks(1);
    const size_t wrong = wrongSlot(test);
    tapCard(test, wrong);
    EXPECT_EQ(test->getWnums(), 1);
    EXPECT_EQ(test->getRnums(), 0);
    EXPECT_TRUE(played("music/dialogue_wrong.mp3"));
    EXPECT_EQ(test->getCards()[wrong]->getFace()->getColor(), TestNode::kWrongTint);
    EXPECT_EQ(test->getRightCard()->getFace()->getChildrenCount(), 1u) << "the tick on the right card";
    advance(1.05f);
    for (auto* c : test->getCards())
        EXPECT_TRUE(c->showsPicture());
    // The right card is tapped after the wrong one. The first answer has closed the question, so
    // this tap must not raise the right count.
    tapCard(test, slotOf(test, test->getRightCard()));
    EXPECT_EQ(test->getRnums(), 0) << "a closed question takes no answer";
}

// A hint turns down one wrong card. There are three of those, so the fourth call has nothing left
// to turn and the right card must stay up.
TEST_F(TestNodeTest, ThreeHintsLeaveTheRightCardAloneAndHintsComeBackOnlyWithAnAnswer) {
    auto* test = makeTest(2);
    test->forNextLAction(0);
    ticks(1);
    for (int i = 0; i < 4; ++i)
        test->helpBtn();
    EXPECT_EQ(test->getHelpNums(), 4);
    advance(1.05f);
    for (auto* c : test->getCards())
        EXPECT_EQ(c->showsPicture(), c == test->getRightCard());
    // An answer puts the count back to 1, not to 0. From 1, three more hints use up the allowance
    // again.
    tapCard(test, slotOf(test, test->getRightCard()));
    EXPECT_EQ(test->getHelpNums(), 1);

    // Three hints on a question left unanswered carry over into the next run.
    advance(3.f + 1.6f);
    for (int i = 0; i < 3; ++i)
        test->helpBtn();
    // Ends the run with question 2 unanswered and starts a new one. Starting a run does not give
    // hints back; otherwise leaving and coming back would refill them.
    test->closeScheduler();
    test->forNextLAction(0);
    advance(1.6f);
    test->helpBtn();
    // onOpen is counted here as the mark of a card turned down, whatever its name suggests. One
    // hint too many must leave it unset on the four cards.
    int down = 0;
    for (auto* c : test->getCards())
        down += c->onOpen ? 1 : 0;
    EXPECT_EQ(down, 0) << "no hint left until the question is answered";
}

// Plays the 15 questions and answers numbers 3, 6, 9, 12 and 15 wrongly, which makes 5 wrong and
// 10 right.
TEST_F(TestNodeTest, AFullRunShowsTheResultWithTheCountsAndSeconds) {
    auto* test = makeTest(3);
    test->forNextLAction(0);
    ticks(1);
    for (int q = 1; q <= 15; ++q) {
        ASSERT_EQ(test->getWordNum(), q);
        ASSERT_EQ(test->getRightCard()->shownKey(), AssetNames::cardKey(3, q));
        tapCard(test, q % 3 == 0 ? wrongSlot(test) : slotOf(test, test->getRightCard()));
        // 4.6 s covers the 3 s until the next question and the 1.5 s until its cards take taps.
        // After question 15 there is no next one, so just the 3 s before the result have to pass.
        advance(q < 15 ? 4.6f : 3.05f);
    }
    // The number has moved one past the last question, 15 + 1.
    EXPECT_EQ(test->getWordNum(), 16);
    EXPECT_TRUE(played("music/dialogue_testfinish.mp3"));
    pim::Dialog* result = findDialog();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getNum(), 6);
    EXPECT_EQ(result->getRightNum()->getNums(), 10);
    EXPECT_EQ(result->getWrongNum()->getNums(), 5);
    // 67.9 s from the run's start to the result: whole seconds.
    EXPECT_EQ(result->getMinutesNum()->getNums(), 1);
    // 67 whole seconds are shown as 67 / 60 = 1 minute and 67 % 60 = 7 seconds; the fraction is
    // dropped.
    EXPECT_EQ(result->getSecondsNum()->getNums(), 7);
    auto* button = result->getButton();
    const engine::Size bs = button->getContentSize();
    // Half the content size is the button's middle in its own coordinates, turned into a screen
    // point for the tap.
    const Vec2 at = button->convertToWorldSpace({bs.width / 2, bs.height / 2});
    tap(at.x, at.y);
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0], 3);
}

TEST_F(TestNodeTest, LeavingTheTestDropsThePendingQuestionAndALaterRunFlipsIn) {
    auto* test = makeTest(1);
    test->forNextLAction(0);
    ticks(1);
    tapCard(test, slotOf(test, test->getRightCard()));
    test->closeScheduler();
    // Longer than the 3 s after which question 2 would have come, so a timer that had survived
    // closeScheduler would show here.
    advance(4.f);
    EXPECT_EQ(test->getWordNum(), 1) << "the next question was dropped";
    const int seconds = test->getTnums();
    advance(2.f);
    EXPECT_EQ(test->getTnums(), seconds) << "the seconds count stopped";

    // A new run begins at question 1 with its counts at 0 but with the question closed, unlike the
    // first run on this node.
    test->forNextLAction(0);
    EXPECT_EQ(test->getWordNum(), 1);
    EXPECT_EQ(test->getRnums(), 0);
    EXPECT_TRUE(test->isQuestionClosed()) << "later runs come in like any question";
    // About halfway in, getWordRow still gives the outgoing row and getSpareRow the incoming one,
    // already in its place. Code that wants the current word's row must wait until the question is
    // open.
    advance(0.6f);
    EXPECT_EQ(test->getWordRow()->getPosition(), Vec2(-512, 380)) << "the old row left to the right";
    EXPECT_EQ(test->getSpareRow()->getPosition(), Vec2(480, 380));
    advance(0.6f);
    EXPECT_FALSE(test->isQuestionClosed());
    EXPECT_EQ(test->getWordRow()->getPosition(), Vec2(480, 380));
}

// Question 1 was never answered, so it was still open when the run ended. The new run has to close
// it, or a tap on the old cards during the entrance would be counted.
TEST_F(TestNodeTest, ARunLeftOpenTakesNoAnswerWhileTheNextRunFlipsIn) {
    auto* test = makeTest(1);
    test->forNextLAction(0);
    ticks(1);
    test->closeScheduler();  // the child leaves with question 1 open
    test->forNextLAction(0);
    advance(0.2f);
    // Tapping the four slots is sure to hit both right and wrong cards, so the sum of the two
    // counts must stay at 0.
    for (size_t s = 0; s < 4; ++s)
        tapCard(test, s);
    EXPECT_EQ(test->getRnums() + test->getWnums(), 0);
    // 0.2 + 1.4 = 1.6 s into the run, past the 1.5 s from which cards take taps.
    advance(1.4f);
    tapCard(test, slotOf(test, test->getRightCard()));
    EXPECT_EQ(test->getRnums(), 1);
}

TEST_F(TestNodeTest, ATouchOnTheWordRowSaysTheWordAndLeavesTheTouchToOthers) {
    writeWord(3, 1);
    auto* test = makeTest(3);
    test->forNextLAction(0);
    ticks(1);
    // The row's position is in the test node's coordinates, so the node converts it, not the row
    // itself.
    const Vec2 row = test->convertToWorldSpace(test->getWordRow()->getPosition());
    // Press and release are sent apart so that the enlarged row can be seen while the finger is
    // still down.
    down(row.x, row.y + 10);
    EXPECT_TRUE(played("music/cat.wav"));
    EXPECT_FLOAT_EQ(test->getWordRow()->getScale(), 1.1f);
    up(row.x, row.y + 10);
    advance(0.35f);
    EXPECT_FLOAT_EQ(test->getWordRow()->getScale(), 1);
}

TEST_F(TestNodeTest, TheBearsHoldEndsFiveSecondsAfterTheAnswerThatSetIt) {
    auto* test = makeTest(1);
    test->forNextLAction(0);
    ticks(1);
    tapCard(test, slotOf(test, test->getRightCard()));
    // 4.9 s after the first answer question 2 is choosable, since it came at 3 s and takes taps
    // from 4.5 s, yet the 5 s hold has not ended.
    advance(4.9f);
    EXPECT_TRUE(test->isHeld());
    // The next answer within 5 s of the first: the first one's timer still ends the hold.
    tapCard(test, slotOf(test, test->getRightCard()));
    ASSERT_EQ(test->getRnums(), 2);
    // 4.9 + 0.2 = 5.1 s after the first answer. Had the second answer restarted the time, the hold
    // would last until about 9.9 s.
    advance(0.2f);
    EXPECT_FALSE(test->isHeld());
}

TEST_F(TestNodeTest, AHouseWithoutWordsRunsItsQuestionsWithEmptyRows) {
    // No word list for house 14: the run goes on with empty rows instead of stopping halfway.
    auto* test = makeTest(14);
    ASSERT_NO_THROW(test->forNextLAction(0));
    ASSERT_EQ(test->getCards().size(), 4u);
    EXPECT_TRUE(test->getWordRow()->getChildren().empty());
    // Cards and answers do not depend on the word list: the right card can still be tapped, and
    // 3.1 s later question 2 follows as in any other house.
    tapCard(test, slotOf(test, test->getRightCard()));
    ASSERT_NO_THROW(advance(3.1f));
    EXPECT_EQ(test->getWordNum(), 2);
}
