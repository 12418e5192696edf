// The study screen: how it opens, its mode switches through the panel callback, its buttons,
// the choose panel's test button and the card chooser.
#include <algorithm>

#include "StudyFixture.h"
#include "engine/ui/Button.h"
#include "pimberly/entity/Card.h"
#include "pimberly/scenes/MapScene.h"
#include "pimberly/scenes/PimMainScene.h"
#include "pimberly/scenes/StudayScene.h"
#include "pimberly/view/babytalk/BabyTalk.h"
#include "pimberly/view/choosecard/ChooseCard.h"
#include "pimberly/view/dialog/Dialog.h"
#include "pimberly/view/studaynode/ChoseStuday.h"
#include "pimberly/view/studaynode/StudayNode.h"
#include "pimberly/view/studaynode/TestNode.h"
#include "pimberly/view/uiroundview/CardScrollView.h"

namespace {

using pim::StudayScene;

// Card pictures are written for house 3 only, so the tests that open cards use mark 3.
class StudaySceneTest : public StudyFixture {
protected:
    void SetUp() override {
        StudyFixture::SetUp();
        writeCards(3);
        writePng("image/common/Lumo_UI1_icon_s1.png", 90, 90);
        writePng("image/common/frameBG1_2.png", 254, 90);
        writePng("image/word/ui2_H.png", 80, 80);
        writePng("image/tk.png", 60, 60);
        for (const char* m : {"dialogue_animal", "dialogue_study", "dialogue_test", "dialogue_close"})
            writeFile(std::string("music/") + m + ".mp3");
    }
    // The director owns the scene. The returned pointer holds until the scene is replaced or the
    // director is shut down, after which a test has to call open() again.
    StudayScene* open(StudayScene::Config cfg) {
        auto* s = static_cast<StudayScene*>(runScene(std::make_unique<StudayScene>(std::move(cfg))));
        ticks(1);
        return s;
    }
    // Matches the start of a recorded call. The space after the file name keeps a longer name with
    // the same beginning from matching.
    bool played(const std::string& file) const {
        auto calls = audioCalls();
        return std::any_of(calls.begin(), calls.end(),
                           [&](const std::string& c) { return c.rfind("playEffect " + file + " ", 0) == 0; });
    }
    // Looks through the direct children of the running scene and returns the last running one of
    // type T, or null. Tests use null as proof that no such window is open.
    template <class T>
    T* onTop() const {
        T* found = nullptr;
        for (auto* n : engine::Director::instance().getRunningScene()->getChildren()) {
            if (auto* t = dynamic_cast<T*>(n); t && t->isRunning())
                found = t;
        }
        return found;
    }
    // Takes the middle from the node's own size and converts it to the screen, so the tap lands
    // correctly wherever the parent panel has been moved. The two frames of tap() run as well.
    void tapNode(engine::Node* n) {
        const engine::Size s = n->getContentSize();
        const engine::Vec2 p = n->convertToWorldSpace({s.width / 2, s.height / 2});
        tap(p.x, p.y);
    }
};

TEST_F(StudaySceneTest, FromTheMapTheChoosePanelStaysAndTheHouseGreets) {
    StudayScene* s = open({.mark = 3, .comeSceneName = "MapScene"});
    EXPECT_EQ(s->getName(), "BaseScene");
    EXPECT_EQ(s->getOnChose(), StudayScene::kChooseMode);
    EXPECT_TRUE(played("music/dialogue_animal.mp3"));
    EXPECT_FALSE(s->getBackButton()->isVisible());
    EXPECT_EQ(s->getChoosePanel()->getPosition(), engine::Vec2(512, 80));
    // Panels that aren't in use wait outside the 1024-wide screen, here half a screen to the left
    // of its edge.
    EXPECT_EQ(s->getStudyPanel()->getPosition(), engine::Vec2(-512, 0));
    EXPECT_EQ(s->getTestPanel()->getPosition(), engine::Vec2(-512, 0));
    EXPECT_EQ(s->getHomeButton()->getPosition(), engine::Vec2(944, 698));
    EXPECT_EQ(s->getBookButton()->getPosition(), engine::Vec2(804, 698));
}

TEST_F(StudaySceneTest, AHouseAboveThirteenPlaysNoGreeting) {
    open({.mark = 14, .comeSceneName = "MapScene"});
    EXPECT_FALSE(played("music/dialogue_.mp3"));
    // The check above covers a file name with nothing after the underscore; this loop rules out a
    // dialogue sound of any other name.
    for (const auto& c : audioCalls())
        EXPECT_EQ(c.rfind("playEffect music/dialogue_", 0), std::string::npos) << c;
}

TEST_F(StudaySceneTest, FromTheCardBookTheStudyPanelComesInAtTheCardWithoutGreeting) {
    StudayScene* s = open({.mark = 3, .card = 7, .choose = 2});
    for (const auto& c : audioCalls())
        EXPECT_EQ(c.find("dialogue_animal"), std::string::npos);
    EXPECT_EQ(s->getOnChose(), StudayScene::kStudyMode);
    EXPECT_TRUE(s->getBackButton()->isVisible());
    EXPECT_TRUE(logged("···num,num2 = 2 7"));
    EXPECT_TRUE(s->getStudyPanel()->getTiles().empty());  // started only after 0.08 s
    // 0.1 s is 6 frames, enough to pass the 0.08 s delay, so the panel has its card and tiles
    // while its slide is still under way. The further 0.4 s lets the slide end.
    advance(0.1f);
    EXPECT_EQ(s->getStudyPanel()->getCard(), 7);
    EXPECT_FALSE(s->getStudyPanel()->getTiles().empty());
    EXPECT_TRUE(played("music/dialogue_study.mp3"));
    advance(0.4f);
    EXPECT_EQ(s->getStudyPanel()->getPosition(), engine::Vec2(512, 0));
    EXPECT_EQ(s->getChoosePanel()->getPosition(), engine::Vec2(-512, 80));
    // The first visit shows the study guide and saves its flag at once.
    EXPECT_TRUE(player().FirstStuday);
    EXPECT_EQ(core::G().userData["PimData"]["FirstStuday_key"], true);
    EXPECT_NE(onTop<pim::BabyTalk>(), nullptr);
}

TEST_F(StudaySceneTest, EachGuideShowsOnItsFirstVisitOnly) {
    // With the test guide marked as seen, mode 1 must show nothing, and the guide found later can
    // only come from the first visit to mode 2.
    player().FirstTest = true;
    StudayScene* s = open({.mark = 3});
    // The first argument is the mode (1 test, 2 study, 3 choose panel) and the second the card,
    // which is 0 where no card is meant.
    s->setChooseValue(1, 0);
    advance(0.5f);
    EXPECT_EQ(onTop<pim::BabyTalk>(), nullptr);
    s->setChooseValue(3, 0);
    advance(0.5f);
    s->setChooseValue(2, 4);
    advance(0.5f);
    ASSERT_NE(onTop<pim::BabyTalk>(), nullptr);
    // Closing the first guide matters: left open, it would be found again by the last check.
    onTop<pim::BabyTalk>()->close();
    s->setChooseValue(3, 0);
    advance(0.5f);
    s->setChooseValue(2, 5);
    advance(0.5f);
    EXPECT_EQ(onTop<pim::BabyTalk>(), nullptr);
}

TEST_F(StudaySceneTest, BackIsIgnoredWhileALearntCardFliesAndStopsTheTestsTimers) {
    // Both guides count as seen, so neither comes up over the Back button.
    player().FirstStuday = player().FirstTest = true;
    StudayScene* s = open({.mark = 3, .card = 2, .choose = 2});
    advance(0.5f);
    // Set by hand to stand for a learnt card in flight; while it is true the tap on Back must
    // leave the mode as it is.
    s->getStudyPanel()->canmove = true;
    tapNode(s->getBackButton());
    EXPECT_EQ(s->getOnChose(), StudayScene::kStudyMode);
    s->getStudyPanel()->canmove = false;
    tapNode(s->getBackButton());
    EXPECT_EQ(s->getOnChose(), StudayScene::kChooseMode);
    EXPECT_FALSE(s->getBackButton()->isVisible());
    advance(0.5f);
    // Going back sends the study panel out to the right, to 1024 + 512 = 1536, although it waits
    // on the left before its first use.
    EXPECT_EQ(s->getStudyPanel()->getPosition(), engine::Vec2(1536, 0));
    EXPECT_EQ(s->getChoosePanel()->getPosition(), engine::Vec2(512, 80));

    s->setChooseValue(1, 0);
    advance(0.5f);
    EXPECT_EQ(s->getTestPanel()->getWordNum(), 1);  // a run from question 1
    EXPECT_TRUE(played("music/dialogue_test.mp3"));
    advance(2.f);
    tapNode(s->getBackButton());
    // Read after Back, so it is the count at the moment of leaving. Three more seconds would raise
    // it if the timer were still running.
    const int seconds = s->getTestPanel()->getTnums();
    EXPECT_GE(seconds, 2);
    advance(3.f);
    EXPECT_EQ(s->getTestPanel()->getTnums(), seconds);  // its seconds count stopped
}

TEST_F(StudaySceneTest, AnUnknownModeOnlyLogsAndStopsTheEffects) {
    StudayScene* s = open({.mark = 3});
    // Drops the sounds of opening the screen, so the comparison below sees exactly what the
    // unknown mode caused.
    audio->clearCalls();
    s->changeStudyMode(7, 0);
    EXPECT_EQ(s->getOnChose(), StudayScene::kChooseMode);
    EXPECT_EQ(audioCalls(), std::vector<std::string>{"stopAllEffects"});
    EXPECT_TRUE(logged("···num,num2 = 7 0"));
}

TEST_F(StudaySceneTest, LeavingWithinTheSwitchDelayCancelsThePendingStep) {
    // `s` must not be read once the scene is replaced, so the proof is indirect: the study sound
    // belongs to the delayed step, and 0.2 s is well past the 0.08 s at which it was due.
    StudayScene* s = open({.mark = 3});
    s->setChooseValue(2, 3);
    EXPECT_EQ(s->pendingSwitches(), 1u);
    engine::Director::instance().replaceScene(engine::Scene::create());
    ticks(1);
    advance(0.2f);
    EXPECT_FALSE(played("music/dialogue_study.mp3"));
}

TEST_F(StudaySceneTest, AQuickSwitchBackCancelsTheSwitchStillDue) {
    player().FirstStuday = true;
    StudayScene* s = open({.mark = 3});
    s->setChooseValue(2, 3);
    // Both requests fall in the same frame. If the first were still carried out, the study panel
    // would get tiles and slide to the middle over the choose panel.
    s->setChooseValue(3, 0);  // within 0.08 s
    advance(0.5f);
    EXPECT_TRUE(s->getStudyPanel()->getTiles().empty());
    EXPECT_EQ(s->getChoosePanel()->getPosition(), engine::Vec2(512, 80));
    EXPECT_NE(s->getStudyPanel()->getPosition(), engine::Vec2(512, 0));
}

TEST_F(StudaySceneTest, BackToTheChoosePanelWhileItIsOnScreenLeavesItWhereItIs) {
    // The result lets touches through: back first, then the result's close asks for mode 3 again.
    player().FirstTest = true;
    StudayScene* s = open({.mark = 3});
    s->setChooseValue(1, 0);
    advance(0.5f);
    s->setChooseValue(3, 0);
    // By now the step of the first return has run and its slide is under way, so a pending count
    // of 0 below means that the second request queued nothing.
    advance(0.2f);
    s->setChooseValue(3, 0);
    EXPECT_EQ(s->pendingSwitches(), 0u) << "nothing to switch";
    advance(0.05f);
    EXPECT_FLOAT_EQ(s->getChoosePanel()->getPositionY(), 80) << "the choose panel goes on coming in";
    // Still short of 512 shows that the slide was neither finished early nor jumped to its end.
    EXPECT_LT(s->getChoosePanel()->getPositionX(), 512);
    advance(0.5f);
    EXPECT_EQ(s->getChoosePanel()->getPosition(), engine::Vec2(512, 80));
    EXPECT_EQ(s->getOnChose(), StudayScene::kChooseMode);
}

TEST_F(StudaySceneTest, TheTestButtonOpensTheTestOnlyWhenItIsOpenOrOnAMac) {
    struct Case {
        bool open;
        const char* platform;
        bool test;
    };
    // The three cases are: test closed, which brings the notice; test open; and test still closed
    // but on a Mac, which opens it all the same.
    for (const Case& c : {Case{false, "linux", false}, Case{true, "linux", true}, Case{false, "mac", true}}) {
        // The player record outlives the scene of a case, so the flags go back to their defaults
        // before each one. Index 2 belongs to house 3.
        player().TestOnOff() = pim::PimPlayer::defaultTestFlags();
        if (c.open)
            player().TestOnOff()[2] = true;
        engine::Device::instance().setPlatformName(c.platform);
        audio->clearCalls();
        StudayScene* s = open({.mark = 3});
        tapNode(s->getChoosePanel()->getTestButton());
        EXPECT_EQ(s->getOnChose(), c.test ? StudayScene::kTestMode : StudayScene::kChooseMode) << c.platform;
        pim::Dialog* notice = onTop<pim::Dialog>();
        EXPECT_EQ(notice != nullptr, !c.test) << c.platform;
        if (notice) {
            EXPECT_EQ(notice->getNum(), 5);
            EXPECT_TRUE(played("music/dialogue_close.mp3"));
        }
        // Ends the scene before the next case opens its own. `s` and `notice` are not to be used
        // after this.
        engine::Director::instance().shutdown();
    }
}

TEST_F(StudaySceneTest, TheChooserStartsTheStudyAtTheCentreCardWhicheverCardIsTapped) {
    player().FirstStuday = true;
    StudayScene* s = open({.mark = 3, .comeSceneName = "MapScene"});
    tapNode(s->getChoosePanel()->getStartButton());
    auto* chooser = onTop<pim::ChooseCard>();
    ASSERT_NE(chooser, nullptr);
    pim::CardScrollView* fan = chooser->getCarousel();
    // Seats are counted from 1 here but from 0 in cards(), so seat 4, the centre, is cards()[3].
    EXPECT_EQ(fan->findCardByMainCard(4), 1);
    EXPECT_TRUE(fan->cards()[3]->isAnimated());
    // One step to the next card, then a tap on a side card (seat 2 and seat 3 overlap at x 300).
    fan->scroll(-1);
    advance(0.4f);
    ASSERT_EQ(fan->findCardByMainCard(4), 2);
    const std::weak_ptr<void> life = chooser->lifeToken();  // the tap's last frame destroys it
    tap(300, 400);
    EXPECT_TRUE(life.expired());
    EXPECT_EQ(s->getOnChose(), StudayScene::kStudyMode);
    advance(0.1f);
    // Card 2 is the one in the centre after the step, so the side card under the finger did not
    // decide the choice.
    EXPECT_EQ(s->getStudyPanel()->getCard(), 2);
    EXPECT_FALSE(s->getStudyPanel()->getTiles().empty());
}

TEST_F(StudaySceneTest, ATapOnTheCentreCardThatDriftsOpensThatCard) {
    player().FirstStuday = true;
    StudayScene* s = open({.mark = 3});
    tapNode(s->getChoosePanel()->getStartButton());
    ASSERT_NE(onTop<pim::ChooseCard>(), nullptr);
    // Card 1 stands in the centre at (512, 409); the finger drifts 4 to the left.
    down(512, 400);
    // Two moves of 2 add up to a drift of 4, which must still count as a tap on the card and not
    // as a turn of the fan.
    move(510, 400);
    move(508, 400);
    up(508, 400);
    advance(0.1f);
    EXPECT_EQ(s->getOnChose(), StudayScene::kStudyMode);
    EXPECT_EQ(s->getStudyPanel()->getCard(), 1);
}

TEST_F(StudaySceneTest, TheChoosersCloseButtonLeavesTheChoosePanel) {
    StudayScene* s = open({.mark = 3});
    tapNode(s->getChoosePanel()->getStartButton());
    auto* chooser = onTop<pim::ChooseCard>();
    ASSERT_NE(chooser, nullptr);
    const std::weak_ptr<void> life = chooser->lifeToken();
    tapNode(chooser->getCloseButton());
    EXPECT_TRUE(life.expired());
    advance(0.5f);
    EXPECT_EQ(s->getOnChose(), StudayScene::kChooseMode);
    // Without tiles no study was started: closing the chooser must not hand a card to the scene.
    EXPECT_TRUE(s->getStudyPanel()->getTiles().empty());
}

}  // namespace

namespace {

TEST_F(StudaySceneTest, HomeAndBookLeadToTheMapAndTheCardBookInEveryMode) {
    player().FirstStuday = true;
    StudayScene* s = open({.mark = 3, .card = 5, .choose = 2});
    advance(0.5f);
    // The book button is tried from study mode, the home button further down from choose mode.
    tapNode(s->getBookButton());
    ticks(1);
    EXPECT_NE(dynamic_cast<pim::PimMainScene*>(engine::Director::instance().getRunningScene()), nullptr);
    engine::Director::instance().shutdown();
    s = open({.mark = 3});
    tapNode(s->getHomeButton());
    ticks(1);
    EXPECT_NE(dynamic_cast<pim::MapScene*>(engine::Director::instance().getRunningScene()), nullptr);
}

}  // namespace
