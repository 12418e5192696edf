// The numbered dialogs: their forms, texts, numbers and closing rules.
#include <vector>

#include "StudyFixture.h"
#include "core/components/NumNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"
#include "pimberly/view/dialog/Dialog.h"

namespace {

// The listener beneath accepts and counts each touch that gets past a dialog, which tells closing
// rules that swallow a touch from those that let it through. show() hands the dialog to the window
// functions and runs one frame; the returned pointer dies with the dialog.
class DialogTest : public StudyFixture {
protected:
    void SetUp() override {
        StudyFixture::SetUp();
        scene = runScene();
        // Something beneath that hears every touch that is not swallowed above it.
        auto under = engine::Node::create();
        auto l = std::make_shared<engine::TouchListener>();
        l->onBegan = [this](const engine::Touch&) {
            ++beneath;
            return true;
        };
        under->addTouchListener(l);
        scene->addChild(std::move(under));
    }
    pim::Dialog* show(pim::Dialog::Config cfg) {
        auto* d = core::G().GFuncs->showWin(std::make_unique<pim::Dialog>(std::move(cfg)));
        ticks(1);
        return d;
    }
    engine::Scene* scene = nullptr;
    int beneath = 0;
    std::vector<int> modes;
};

TEST_F(DialogTest, AccuracyIsRoundedUpForEveryRunOfFifteen) {
    // Indexed by right answers out of 15: 1 gives 6.67 and so 7, 3 gives exactly 20 and stays, 14
    // gives 93.3 and so 94.
    const int want[16] = {0, 7, 14, 20, 27, 34, 40, 47, 54, 60, 67, 74, 80, 87, 94, 100};
    for (int r = 0; r <= 15; ++r)
        EXPECT_EQ(pim::Dialog::accuracy(r, 15 - r), want[r]) << r;
    // No answers at all gives 0 instead of a division by zero.
    EXPECT_EQ(pim::Dialog::accuracy(0, 0), 0);
}

TEST_F(DialogTest, SecondsSplitIntoMinutesAndSeconds) {
    struct Case {
        long long t, m, s;
    };
    // 125 seconds split into 2 minutes and 5 seconds; a negative time counts as zero in both
    // parts.
    for (const Case& c : {Case{0, 0, 0}, Case{59, 0, 59}, Case{60, 1, 0}, Case{125, 2, 5}, Case{-3, 0, 0}}) {
        const auto clock = pim::Dialog::clockOf(c.t);
        EXPECT_EQ(clock.minutes, c.m) << c.t;
        EXPECT_EQ(clock.seconds, c.s) << c.t;
    }
}

TEST_F(DialogTest, TheLearntNoticeNamesTheHouseInItsBrackets) {
    EXPECT_EQ(pim::Dialog::learntNotice(13),
              "小朋友你已经学\n习完(服装店)内所有\n英语单词啦，快去测\n试一下吧!");
    EXPECT_EQ(pim::Dialog::learntNotice(8),
              "小朋友你已经学\n习完(菜市场)内所有\n英语单词啦，快去测\n试一下吧!");
    // A number without a house leaves the brackets empty and the rest of the text, line breaks
    // included, unchanged.
    EXPECT_EQ(pim::Dialog::learntNotice(14), "小朋友你已经学\n习完()内所有\n英语单词啦，快去测\n试一下吧!");
}

TEST_F(DialogTest, FormsFourAndFiveCloseAtTheStartOfAnyTouchWhichGoesOnBeneath) {
    struct Case {
        int num;
        bool calls;
        float w, h;
        const char* text;
    };
    const std::string notice = pim::Dialog::learntNotice(3);
    for (const Case& c : {Case{4, true, 500, 320, notice.c_str()},
                          Case{5, false, 500, 350, "小朋友，要先完成\n学习才可以来测验哦!"}}) {
        modes.clear();
        beneath = 0;
        // Form 5's caller gives no callback.
        pim::Dialog::Config cfg{.num = c.num, .mark = 3};
        // With no callback set, form 5 must close without calling one; form 4 hands its mark, 3,
        // to the callback.
        if (c.calls)
            cfg.callback = [this](int m) { modes.push_back(m); };
        pim::Dialog* d = show(std::move(cfg));
        EXPECT_EQ(d->getImgSize(), engine::Size(c.w, c.h));
        EXPECT_EQ(d->getText()->getString(), c.text);
        EXPECT_EQ(d->getText()->getColor(), pim::Dialog::kTextColor);
        EXPECT_EQ(d->getChildren().front(), static_cast<engine::Node*>(d->getNodeLayer()));
        down(5, 5);  // a corner of the screen, never ended
        // The dialog has left the scene but can still be read here, as no frame has run since the
        // touch.
        EXPECT_FALSE(d->isRunning());
        EXPECT_EQ(beneath, 1) << c.num;
        EXPECT_EQ(modes, c.calls ? std::vector<int>{3} : std::vector<int>{}) << c.num;
        // Ends the touch left open above, so the next form starts with none in progress.
        cancel();
        ticks(1);
    }
}

TEST_F(DialogTest, TheResultFormLaysOutItsNumbersAndClosesOnlyByItsButton) {
    // The digit pictures must exist before the dialog is shown, since their width of 20 decides
    // where the signs after the numbers stand.
    for (int d = 0; d <= 9; ++d) {
        for (char set : {'p', 'r', 'w', 't'})
            writePng(std::string("image/") + set + std::to_string(d) + ".png", 20, 30);
    }
    writePng("image/knowicon.png", 160, 60);
    pim::Dialog* d = show({.num = 6,
                           .mark = 3,
                           .callback = [this](int m) { modes.push_back(m); },
                           .rnums = 14,
                           .wnums = 1,
                           .tnums = 125});
    EXPECT_EQ(d->getImgSize(), engine::Size(448, 570));
    // 14 right and 1 wrong make 93.3 per cent, shown as 94; the 125 seconds appear as 2 and 5.
    EXPECT_EQ(d->getAccuracyNum()->getNums(), 94);
    EXPECT_EQ(d->getRightNum()->getNums(), 14);
    EXPECT_EQ(d->getWrongNum()->getNums(), 1);
    EXPECT_EQ(d->getMinutesNum()->getNums(), 2);
    EXPECT_EQ(d->getSecondsNum()->getNums(), 5);
    // Two digits of 20 with a gap of 1 between them: the per cent sign at 220 + 41.
    EXPECT_FLOAT_EQ(d->getPercentSign()->getPositionX(), 261);
    EXPECT_FLOAT_EQ(d->getMinutesSign()->getPositionX(), 180);
    EXPECT_FLOAT_EQ(d->getSecondsNum()->getPositionX(), 200);

    tap(5, 5);  // beside the button: the screen beneath hears it, the dialog stays
    EXPECT_EQ(beneath, 1);
    EXPECT_TRUE(d->isRunning());
    EXPECT_TRUE(modes.empty());

    // Taps take screen coordinates, so a point inside the button, half of its 160 × 60 picture, is
    // converted first.
    const engine::Vec2 button = d->getButton()->convertToWorldSpace({80, 30});
    // Taken before the tap because the dialog pointer may not be used after it; the expired token
    // proves the destruction without touching the dialog.
    const std::weak_ptr<void> life = d->lifeToken();  // the tap's last frame destroys the dialog
    tap(button.x, button.y);
    EXPECT_TRUE(life.expired());
    EXPECT_EQ(modes, std::vector<int>{3});
}

TEST_F(DialogTest, MissingCountsAreZero) {
    // Only the form number is given, so the accuracy is worked out from zero right and zero wrong
    // answers.
    pim::Dialog* d = show({.num = 6});
    EXPECT_EQ(d->getAccuracyNum()->getNums(), 0);
    EXPECT_EQ(d->getRightNum()->getNums(), 0);
    EXPECT_EQ(d->getSecondsNum()->getNums(), 0);
}

}  // namespace
