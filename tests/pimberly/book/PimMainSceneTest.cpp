// The card book: the house it opens on, the arrows and drags that change the house, the cards with
// their question marks, the learn button's target, the background's stretch and the music.
#include "pimberly/scenes/PimMainScene.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "../PimFixture.h"
#include "core/effect/ButtonEffect.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/entity/Card.h"
#include "pimberly/scenes/MapScene.h"
#include "pimberly/scenes/StudayScene.h"
#include "pimberly/view/uiroundview/CardScrollView.h"
#include "pimberly/view/uiroundview/UIRoundView.h"

using pim::PimMainScene;

namespace {

class BookTest : public PimFixture {
protected:
    void SetUp() override {
        PimFixture::SetUp();
        auto& g = core::G();
        g.scheduler = &engine::Director::instance().getScheduler();
        g.ButtonEffect = core::makeService<core::ButtonEffect>();
        player = &makePlayer();
        player->OnFirst = true;
    }
    PimMainScene* openBook() {
        auto scene = std::make_unique<PimMainScene>();
        PimMainScene* raw = scene.get();
        engine::Director::instance().replaceScene(std::move(scene));
        ticks(1);
        return raw;
    }
    static engine::Scene* running() { return engine::Director::instance().getRunningScene(); }
    static std::vector<int> seated(const pim::CardScrollView* fan) {
        std::vector<int> out;
        for (const auto* c : fan->cards())
            out.push_back(c->getCfg());
        return out;
    }
    static std::string backgroundName(const PimMainScene* book) {
        const auto& frame = book->getBackground()->getSpriteFrame();
        return frame && frame->texture ? frame->texture->name() : "";
    }
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    void tapAt(engine::Vec2 p) {
        touches.touchBegan(running(), p);
        ticks(1);
        touches.touchEnded(p);
        ticks(1);
    }
    // A drag across the ring, one move a frame.
    void dragRing(float x1, float x2, int frames) {
        const float y = PimMainScene::kFrameY;
        touches.touchBegan(running(), {x1, y});
        for (int i = 1; i <= frames; ++i) {
            touches.touchMoved({x1 + (x2 - x1) * i / frames, y});
            ticks(1);
        }
        touches.touchEnded({x2, y});
        ticks(1);
    }

    pim::PimPlayer* player = nullptr;
    engine::TouchDispatcher touches;
};

TEST_F(BookTest, OpensOnHouseTwoWithCardOneInTheCentreWhateverWasStudied) {
    (*player->cardRecord(7, 3))["onGet"] = true;  // studied elsewhere last: the book still starts at house 2
    PimMainScene* book = openBook();
    EXPECT_EQ(book->getName(), "BaseScene");
    EXPECT_EQ(book->getMainMapNum(), 2);
    EXPECT_EQ(book->getRound()->findTagByMainHose(), 2);
    EXPECT_NE(backgroundName(book).find("image/scenes/2.png"), std::string::npos) << backgroundName(book);
    EXPECT_EQ(book->getBackground()->getLocalZOrder(), PimMainScene::kBackgroundZ);

    const pim::CardScrollView* fan = book->getCardView();
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->getNum(), 2);
    EXPECT_EQ(seated(fan), (std::vector<int>{13, 14, 15, 1, 2, 3, 4}));
    EXPECT_EQ(fan->findCardByMainCard(4), 1);
    for (int seat = 0; seat < 7; ++seat)
        EXPECT_EQ(fan->cards()[seat]->isAnimated(), seat == 3) << seat;

    // The previews in house order, each tagged with its house.
    const auto& items = book->getRound()->items();
    ASSERT_EQ(items.size(), 13u);
    for (auto* item : items)
        EXPECT_GE(item->getTag(), 1);
    EXPECT_EQ(items[2]->getTag(), 1);
    EXPECT_EQ(items[3]->getTag(), 2);
    EXPECT_EQ(items[4]->getTag(), 3);
}

TEST_F(BookTest, ArrowsGoRoundTheHousesBothWays) {
    struct Case {
        void (PimMainScene::*press)();
        std::vector<int> houses;
    };
    const Case cases[] = {
        {&PimMainScene::rightArrow, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1}},
        {&PimMainScene::leftArrow, {1, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3}},
    };
    for (const auto& c : cases) {
        PimMainScene* book = openBook();
        for (int want : c.houses) {
            (book->*c.press)();
            EXPECT_EQ(book->getMainMapNum(), want);
            EXPECT_EQ(book->getCardView()->getNum(), want);
            EXPECT_EQ(book->getCardView()->findCardByMainCard(4), 1);
            EXPECT_NE(backgroundName(book).find("image/scenes/" + std::to_string(want) + ".png"),
                      std::string::npos);
            seconds(0.3f);  // the turn is over
        }
    }
}

TEST_F(BookTest, ASecondPressDuringATurnChangesNothing) {
    PimMainScene* book = openBook();
    book->rightArrow();
    const pim::CardScrollView* fan = book->getCardView();
    book->rightArrow();  // the right turn blocks the ring for 0.21 s
    EXPECT_EQ(book->getMainMapNum(), 3);
    EXPECT_EQ(book->getCardView(), fan);
    ticks(6);  // 0.1 s: still turning
    book->leftArrow();
    EXPECT_EQ(book->getMainMapNum(), 3);
    seconds(0.2f);
    book->leftArrow();
    EXPECT_EQ(book->getMainMapNum(), 2);
}

TEST_F(BookTest, ARingDragRebuildsTheCardsOnlyForAnotherHouse) {
    PimMainScene* book = openBook();
    pim::CardScrollView* fan = book->getCardView();
    fan->scroll(-1, 0.f);  // card 2 in the centre, to see whether the fan is kept
    const std::string oldAnimation = fan->cards()[3]->animationFile();

    dragRing(600, 620, 20);  // slow: one unit a frame never turns the ring
    EXPECT_EQ(book->getMainMapNum(), 2);
    EXPECT_EQ(book->getCardView(), fan);
    EXPECT_EQ(fan->findCardByMainCard(4), 2);

    dragRing(700, 500, 4);  // fast to the left: the next house
    EXPECT_EQ(book->getMainMapNum(), 3);
    ASSERT_NE(book->getCardView(), fan);
    EXPECT_EQ(book->getCardView()->getNum(), 3);
    EXPECT_EQ(book->getCardView()->findCardByMainCard(4), 1);
    // The discarded fan's animated card let its animation file go; the new centre holds its own.
    auto& armatures = engine::ArmatureDataManager::instance();
    EXPECT_FALSE(armatures.isRegistered(oldAnimation));
    EXPECT_TRUE(armatures.isRegistered(book->getCardView()->cards()[3]->animationFile()));
}

TEST_F(BookTest, AfterACancelledRingDragLearnOpensTheCardsOnShow) {
    PimMainScene* book = openBook();
    const float y = PimMainScene::kFrameY;
    touches.touchBegan(running(), {700, y});
    touches.touchMoved({600, y});  // the ring turns to house 3 ...
    ticks(1);
    touches.touchCancelled();  // ... but a cancelled touch calls no change step
    ticks(1);
    ASSERT_EQ(book->getRound()->findTagByMainHose(), 3);
    ASSERT_EQ(book->getMainMapNum(), 2);
    book->learn();
    ticks(1);
    auto* study = dynamic_cast<pim::StudayScene*>(running());
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(study->getMark(), 2);  // the house of the cards the child sees
    EXPECT_EQ(study->getCard(), 1);
}

TEST_F(BookTest, QuestionMarksOnlyOnCardsNotYetLearnt) {
    (*player->cardRecord(2, 1))["onGet"] = true;   // card 2_1: learnt (the animated centre)
    (*player->cardRecord(2, 15))["onGet"] = true;  // card 2_15: learnt (a picture)
    (*player->cardRecord(2, 3))["onGet"] = false;  // card 2_3: present but not learnt
    PimMainScene* book = openBook();
    for (const pim::Card* card : book->getCardView()->cards()) {
        const bool learnt = card->getCfg() == 1 || card->getCfg() == 15;
        EXPECT_EQ(card->getWenhao() == nullptr, learnt) << "card " << card->getCfg();
    }
    // A tap on a card opens nothing.
    tapAt(centreOf(book->getCardView()->cards()[4]));
    ticks(2);
    EXPECT_EQ(running(), book);
}

TEST_F(BookTest, LearnOpensTheStudyOfTheCentreHouseAtTheCentreCard) {
    struct Case {
        int rights;   // right-arrow presses from house 2
        int steps;    // fan steps toward the next cards
        bool learnt;  // the centre card already learnt
        int house, card;
    };
    const Case cases[] = {
        {0, 0, false, 2, 1}, {1, 2, false, 3, 3}, {11, 14, true, 13, 15}, {0, -1, true, 2, 15}};
    for (const auto& c : cases) {
        PimMainScene* book = openBook();
        for (int i = 0; i < c.rights; ++i) {
            book->rightArrow();
            seconds(0.3f);
        }
        for (int i = 0; i < std::abs(c.steps); ++i)
            book->getCardView()->scroll(c.steps > 0 ? -1 : 1, 0.f);
        (*player->cardRecord(c.house, c.card))["onGet"] = c.learnt;
        tapAt(centreOf(book->getLearnButton()));  // through the button, as the child does
        auto* study = dynamic_cast<pim::StudayScene*>(running());
        ASSERT_NE(study, nullptr) << c.house << " " << c.card;
        EXPECT_EQ(study->getMark(), c.house);
        EXPECT_EQ(study->getCard(), c.card);
        EXPECT_EQ(study->getOnChose(), pim::StudayScene::kStudyMode);
        EXPECT_FALSE(study->getComeSceneName().has_value());
        EXPECT_TRUE(logged("···num,num2 = 2 " + std::to_string(c.card)));
    }
}

TEST_F(BookTest, OneSceneChangePerVisit) {
    PimMainScene* book = openBook();
    book->learn();
    book->home();  // in the same frame: the study stays the one asked for
    ticks(1);
    EXPECT_NE(dynamic_cast<pim::StudayScene*>(running()), nullptr);

    book = openBook();
    tapAt(centreOf(book->getHomeButton()));
    EXPECT_NE(dynamic_cast<pim::MapScene*>(running()), nullptr);
}

TEST_F(BookTest, BackgroundStretchesEachWayButNeverShrinks) {
    struct Case {
        engine::Size screen, picture;
        engine::Vec2 scale;
    };
    const Case cases[] = {
        {{1024, 768}, {1024, 768}, {1, 1}},              // the same size
        {{1366, 768}, {1024, 768}, {1366.f / 1024, 1}},  // a wider screen: across only
        {{1024, 768}, {1024, 600}, {1, 768.f / 600}},    // a taller screen: up only
        {{1366, 768}, {800, 600}, {1366.f / 800, 768.f / 600}},
        {{1024, 768}, {2048, 1000}, {1, 1}},  // larger both ways: own size, edges cut off
        {{1024, 768}, {0, 0}, {1, 1}},        // a missing picture
    };
    for (const auto& c : cases) {
        const engine::Vec2 s = PimMainScene::backgroundScale(c.screen, c.picture);
        EXPECT_FLOAT_EQ(s.x, c.scale.x) << c.picture.width << "x" << c.picture.height;
        EXPECT_FLOAT_EQ(s.y, c.scale.y) << c.picture.width << "x" << c.picture.height;
    }
}

TEST_F(BookTest, EnteringResumesTheMusicAndStartsNone) {
    pim::P().PimMusic->playBgMusic("music/mapmusic.mp3");
    pim::P().PimMusic->pauseMusic();  // as a study panel leaves it
    ASSERT_TRUE(audio().musicPaused());
    openBook();
    EXPECT_FALSE(audio().musicPaused());
    EXPECT_EQ(audio().currentMusic(), "music/mapmusic.mp3");
}

}  // namespace
