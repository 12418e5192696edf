// A card: picture or animation, the question mark until learnt, the progress entries it creates,
// its tap, and the placement table of a continuous fan.
#include "StudyFixture.h"
#include "pimberly/entity/Card.h"

namespace {

// Each test builds its cards through make(), which hands ownership to the running scene and
// returns a plain pointer, usable only while the scene still holds the card. The pictures are
// written before the scene runs, so every card finds them on creation.
class CardTest : public StudyFixture {
protected:
    void SetUp() override {
        StudyFixture::SetUp();
        writeCards(2);
        writePng("image/wenhao.png", 60, 80);
        scene = runScene();
    }
    pim::Card* make(int card, bool ani, std::function<void(int)> cb = {}) {
        return scene->addChild(std::make_unique<pim::Card>(pim::Card::Config{2, card, ani, std::move(cb)}));
    }
    engine::Scene* scene = nullptr;
};

TEST_F(CardTest, TheQuestionMarkStaysUntilTheCardIsLearntInBothForms) {
    // Card 5 is marked learnt before any card is made, while card 4 keeps its unlearnt state; each
    // is then built as picture and as animation, so the mark must follow the record and not the
    // form.
    player().cardRecord(2, 5)->operator[]("onGet") = true;
    struct Case {
        int card;
        bool ani;
        bool mark;
    };
    for (const Case& c :
         {Case{4, false, true}, Case{4, true, true}, Case{5, false, false}, Case{5, true, false}}) {
        pim::Card* card = make(c.card, c.ani);
        EXPECT_EQ(card->isAnimated(), c.ani);
        EXPECT_EQ(card->getWenhao() != nullptr, c.mark) << c.card << " ani " << c.ani;
        if (c.mark) {
            // The mark is a child of the shown picture or animation, not of the card itself, so
            // kQuestionMarkZ orders it among that node's children.
            EXPECT_EQ(card->getWenhao()->getParent(), card->getShown());
            EXPECT_EQ(card->getWenhao()->getLocalZOrder(), pim::Card::kQuestionMarkZ);
        }
    }
}

TEST_F(CardTest, SwitchingFormsRegistersAndReleasesTheAnimationFile) {
    pim::Card* card = make(3, false);
    auto& files = engine::ArmatureDataManager::instance();
    EXPECT_EQ(card->getContentSize(), engine::Size(200, 280));  // the picture's size, kept
    card->changeToAni();
    EXPECT_TRUE(card->isAnimated());
    EXPECT_TRUE(logged("moviecard/card2_3.ExportJson"));  // missing here: logged, not fatal
    card->changeToPic();
    EXPECT_FALSE(card->isAnimated());
    // Going back to the picture must also drop the file's registration in the shared manager,
    // which would otherwise outlive the form that used it.
    EXPECT_FALSE(files.isRegistered(card->animationFile()));
    EXPECT_EQ(card->getContentSize(), engine::Size(200, 280));
    EXPECT_NE(card->getWenhao(), nullptr);
}

TEST_F(CardTest, ThePictureStepCreatesAndSavesMissingProgressEntries) {
    // Houses and cards count from 1 but the lists from 0: house 2 is Levs()[1], and card 7 is
    // entry 6, so its list must grow to seven entries.
    player().Levs()[1] = nullptr;  // house 2 has no list
    const int before = saves;
    make(7, false);
    EXPECT_EQ(saves, before + 2);  // the list, then the card's entry
    ASSERT_TRUE(player().Levs()[1].is_array());
    EXPECT_EQ(player().Levs()[1].size(), 7u);
    EXPECT_TRUE(player().Levs()[1][6].is_object());
    // The animation step only reads: a missing entry counts as not learnt.
    player().Levs()[1] = nullptr;
    // Counted afresh because the picture step above has already saved twice; the animation step
    // must add nothing to this number.
    const int again = saves;
    pim::Card* ani = make(8, true);
    EXPECT_EQ(saves, again);
    EXPECT_NE(ani->getWenhao(), nullptr);
    // A card of no house (bad input) is shown as not learnt and adds nothing to the record.
    const size_t houses = player().Levs().size();
    const int none = saves;
    pim::Card* stray = scene->addChild(std::make_unique<pim::Card>(pim::Card::Config{14, 3}));
    EXPECT_NE(stray->getWenhao(), nullptr);
    EXPECT_EQ(player().Levs().size(), houses);
    EXPECT_EQ(saves, none);
}

TEST_F(CardTest, ATapReportsTheCardWhereverItEndsAndACancelReportsNothing) {
    std::vector<int> taps;
    pim::Card* card = make(9, false, [&](int c) { taps.push_back(c); });
    card->setPosition(300, 300);  // spans 200..400 × 160..440
    ticks(1);
    down(300, 300);
    up(900, 700);
    down(300, 300);
    cancel();
    // A tap belongs to the card on which it began. The first touch ends far outside and still
    // reports 9, while this one ends on the card and reports nothing.
    down(100, 100);  // off the card: not taken
    up(300, 300);
    EXPECT_EQ(taps, (std::vector<int>{9}));
}

TEST_F(CardTest, ContinuousPlacementFollowsTheBandsOfTheFan) {
    pim::Card* card = make(1, false);
    int wrapped = 0;
    struct Case {
        float x, px;
        float wantX, wantScale;
        int wantZ;
    };
    // A px of 1 moves a card 5 units in the middle bands and a fraction of that further out: 170
    // goes to 171.609. Scale depends on the distance from 460 before the move: at 373 that is 87
    // of 174, so 0.7 + 0.2 × 0.5 = 0.8.
    const Case cases[] = {
        {170, 1, 170 + 0.3218f * 5, 0.7f, 8},                // [138, 194], past 166
        {240, 1, 240 + 0.5287f * 5, 0.7f, 9},                // (194, 286)
        {373, -1, 368, 0.7f + 0.2f * (1 - 87.f / 174), 10},  // (286, 460)
        {547, 1, 552, 0.7f + 0.2f * (1 - 87.f / 174), 9},    // (460, 634)
        {700, -1, 700 - 0.5287f * 5, 0.7f, 8},               // [634, 726)
    };
    for (const Case& c : cases) {
        // Reset because neighbouring cases expect equal scales; a value left over from the last
        // case would otherwise pass unnoticed.
        card->setScale(1);
        card->setPositionX(c.x);
        card->changeState(c.px, [&] { ++wrapped; });
        EXPECT_NEAR(card->getPositionX(), c.wantX, 1e-3) << c.x;
        EXPECT_NEAR(card->getScale(), c.wantScale, 1e-5) << c.x;
        EXPECT_EQ(card->getLocalZOrder(), c.wantZ) << c.x;
    }
    EXPECT_EQ(wrapped, 0);
    // Past either end the card jumps to the other side and the callback runs once per jump: 141
    // moving left lands on 782, 778 moving right on 138.
    card->setPositionX(141);
    card->changeState(-1, [&] { ++wrapped; });
    EXPECT_FLOAT_EQ(card->getPositionX(), 782);
    EXPECT_EQ(card->getLocalZOrder(), 6);
    card->setPositionX(778);
    card->changeState(1, [&] { ++wrapped; });
    EXPECT_FLOAT_EQ(card->getPositionX(), 138);
    EXPECT_EQ(wrapped, 2);
    // The argument is a position, not an offset: a negative one leaves the card at 138, and 400
    // puts it at 400 rather than 538.
    card->updateCardPos(-5);
    EXPECT_FLOAT_EQ(card->getPositionX(), 138);
    card->updateCardPos(400);
    EXPECT_FLOAT_EQ(card->getPositionX(), 400);
}

}  // namespace
