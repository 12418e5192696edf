// The confirm dialog on its framed panel: configuration and its defaults, the button row, what
// each button does, and the refusal of a dialog without a message or callbacks; the panel's
// own sizing.
#include "core/view/tip/QYWarningTip.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "PeripheryFixture.h"
#include "core/view/QYNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace {

using core::QYNode;
using core::QYWarningTip;

class QYWarningTipTest : public PeripheryFixture {
protected:
    void SetUp() override {
        PeripheryFixture::SetUp();
        scene = runScene();
    }
    // Only addresses are compared and n is never followed, so a test may ask about a dialog that
    // has already been closed and destroyed.
    [[nodiscard]] bool onScene(const engine::Node* n) const {
        auto c = scene->getChildren();
        return std::find(c.begin(), c.end(), n) != c.end();
    }
    // Sets just the two required parts, the message and the callbacks; the rest stays unset so
    // that the dialog's defaults apply unless a test fills them in.
    static QYWarningTip::Config config(std::vector<std::function<void()>> funs) {
        QYWarningTip::Config cfg;
        cfg.info = std::string("确定要离开吗？");
        cfg.funs = std::move(funs);
        return cfg;
    }

    engine::Scene* scene = nullptr;
};

TEST_F(QYWarningTipTest, DefaultsGiveTwoButtonsCentredOnA480By300Panel) {
    // The search paths are switched before the dialog is built, because its images are looked up
    // through them. Without the generated folder the test still checks the layout and skips the
    // faces and the picture.
    const bool real = useGeneratedResources();
    int yes = 0;
    // One callback is given for two default buttons, so the second button has none of its own.
    auto* tip = core::G().GFuncs->showWin(QYWarningTip::create(config({[&] { ++yes; }})));
    ASSERT_NE(tip, nullptr);
    // The coreres folder is searched while the dialog is open; the end of this test checks that it
    // is gone again a tick after closing.
    EXPECT_TRUE(coreFolderOnList());
    const auto& cfg = tip->getCfg();
    EXPECT_EQ(*cfg.btns, (std::vector<std::string>{"ui_title_buttonD3.png", "ui_title_buttonD3.png"}));
    EXPECT_EQ(*cfg.titleImg, "ui00_all_promptB1.png");
    EXPECT_EQ(*cfg.bgImg, "quillorylogin2_framebg.png");
    EXPECT_FALSE(*cfg.showCloseBtn);

    QYNode* panel = tip->getPanel();
    EXPECT_EQ(panel->getContentSize(), engine::Size(480, 300));
    // The panel is centred on the 1024 by 768 screen: (1024 - 480) / 2 = 272 and (768 - 300) / 2 =
    // 234.
    EXPECT_EQ(panel->getPosition(), engine::Vec2(272, 234));
    EXPECT_EQ(panel->getBg()->getContentSize(), engine::Size(480, 300));
    EXPECT_EQ(panel->getBg()->getLocalZOrder(), QYNode::kBgZOrder);
    EXPECT_FALSE(panel->getCloseBtn()->isVisible());
    EXPECT_EQ(panel->getTitle()->getPosition(), engine::Vec2(240, 260));
    EXPECT_EQ(tip->getChildren().front(), tip->getColorLayer()) << "the dimming layer stays beneath";

    ASSERT_EQ(tip->getButtons().size(), 2u);
    // These are button centres measured from the panel's left edge. They lie 165 apart, a width of
    // 150 and a gap of 15, which leaves a margin of (480 - 300 - 15) / 2 = 82.5 and puts the first
    // centre at 82.5 + 75 = 157.5.
    const float lefts[] = {157.5f, 322.5f};
    const char* texts[] = {"确定", "取消"};
    for (int k = 0; k < 2; ++k) {
        auto* b = tip->getButtons()[k];
        auto* text = dynamic_cast<engine::Label*>(b->getChildByName(QYWarningTip::kBtnTextName));
        ASSERT_NE(text, nullptr) << "the blank default faces carry their texts";
        EXPECT_EQ(text->getString(), texts[k]);
        EXPECT_EQ(text->getPosition(), engine::Vec2(75, 30));
        EXPECT_EQ(b->getContentSize(), engine::Size(150, 60));
        // The button's position is not relative to the panel, so the panel's own position is taken
        // off first. For the same reason the tap below can use the button's position as it is.
        EXPECT_FLOAT_EQ(b->getPositionX() - panel->getPositionX(), lefts[k]);
        EXPECT_FLOAT_EQ(b->getPositionY() - panel->getPositionY(), 40);
    }
    auto* info = dynamic_cast<engine::Label*>(tip->getInfoNode());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getString(), "确定要离开吗？");
    // The width is the panel's 480 less 20 on both sides, so a long message wraps inside the
    // frame.
    EXPECT_EQ(info->getDimensions(), engine::Size(440, 300));
    EXPECT_EQ(info->getPosition(), engine::Vec2(292, 404)) << "20 in from the left, 130 below the top";
    EXPECT_EQ(info->getColor(), engine::Color3B::white());
    EXPECT_FLOAT_EQ(info->getSystemFontSize(), 24);
    if (real) {
        // The default faces are shown unscaled: each must lie inside its button.
        for (auto* b : tip->getButtons()) {
            // The loop keeps the last sprite among the children, the one drawn above the others,
            // which is the face and not the button's back.
            const engine::Sprite* face = nullptr;
            for (auto* child : b->getChildren())
                if (auto* s = dynamic_cast<const engine::Sprite*>(child))
                    face = s;
            ASSERT_NE(face, nullptr);
            EXPECT_LE(face->getContentSize().width, b->getContentSize().width);
            EXPECT_LE(face->getContentSize().height, b->getContentSize().height);
        }
        writeFrame("confirm-dialog");
    }

    tap(tip->getButtons()[0]->getPosition());
    EXPECT_EQ(yes, 1);
    // The dialog leaves the scene during the tap itself. From here on the pointer serves only for
    // comparison and must not be followed.
    EXPECT_FALSE(onScene(tip));
    ticks(1);
    EXPECT_FALSE(coreFolderOnList());
}

TEST_F(QYWarningTipTest, EachButtonRunsItsOwnCallbackAndEveryButtonCloses) {
    struct Case {
        int press;  // from 1
        std::vector<int> called;
    };
    // The third button has no callback at its position; it must call nothing, not fall back to
    // another callback, and still close the dialog.
    const Case cases[] = {{1, {1}}, {2, {2}}, {3, {}}};  // three buttons, two callbacks
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        std::vector<int> called;
        auto cfg = config({[&] { called.push_back(1); }, [&] { called.push_back(2); }});
        cfg.btns = std::vector<std::string>{"a.png", "b.png", "c.png"};
        auto* tip = core::G().GFuncs->showWin(QYWarningTip::create(std::move(cfg)));
        ASSERT_EQ(tip->getButtons().size(), 3u);
        tap(tip->getButtons()[c.press - 1]->getPosition());
        EXPECT_EQ(called, c.called);
        EXPECT_FALSE(onScene(tip));
        // The tick lets one dialog finish closing before the next row opens its own.
        ticks(1);
    }
}

TEST_F(QYWarningTipTest, ButtonImagesScalesAndAnodeMessageByPosition) {
    writePng("res/face.png", 40, 20);
    auto cfg = config({});
    // Entries go by button position. An empty entry, like the first, and a position beyond the end
    // of the list, like the third asked for below, both give the default back image.
    cfg.btnImg = {std::nullopt, std::string("mine.png")};
    cfg.btns = std::vector<std::string>{"face.png", "face.png"};
    cfg.scales = {std::nullopt, 2.0f};
    cfg.viewSize = engine::Size{600, 400};
    cfg.btnSize = engine::Size{100, 50};
    cfg.btngaps = 20;
    auto box = engine::LayerColor::create({255, 0, 0, 255}, 200, 100);
    // The raw pointer is taken before ownership moves into the configuration and on to the dialog.
    // It stays valid for as long as the dialog keeps the node.
    engine::Node* boxRaw = box.get();
    cfg.info = std::unique_ptr<engine::Node>(std::move(box));
    // The dialog is built without being shown on a scene, so the layout has to be complete when
    // setInfo returns.
    auto tip = std::make_unique<QYWarningTip>();
    EXPECT_EQ(tip->setInfo(std::move(cfg)), tip.get()) << "setInfo returns the dialog, for chaining";

    EXPECT_EQ(tip->getBtnBack(1), "ui00_all_buttonA1.png");
    EXPECT_EQ(tip->getBtnBack(2), "mine.png");
    EXPECT_EQ(tip->getBtnBack(3), "ui00_all_buttonA1.png");
    EXPECT_EQ(tip->getInfoNode(), boxRaw);
    const engine::Vec2 origin = tip->getPanel()->getPosition();
    EXPECT_EQ(origin, engine::Vec2(212, 184));
    // A colour layer is placed by its lower left corner, so centring a box of 200 by 100 takes an
    // offset of (600 - 200) / 2 = 200 and (400 - 100) / 2 = 150.
    EXPECT_EQ(boxRaw->getPosition(), origin + engine::Vec2(200, 150)) << "in the middle of the panel";
    // Margin (600 - 2 * 100 - 20) / 2 = 190: centres at 240 and 360.
    EXPECT_FLOAT_EQ(tip->getButtons()[0]->getPositionX() - origin.x, 240);
    EXPECT_FLOAT_EQ(tip->getButtons()[1]->getPositionX() - origin.x, 360);
    // The face is the last child only because these buttons carry no text above it.
    auto face = [&](int k) { return tip->getButtons()[k]->getChildren().back(); };
    EXPECT_FLOAT_EQ(face(0)->getScale(), 1);
    EXPECT_FLOAT_EQ(face(1)->getScale(), 2);
    EXPECT_EQ(face(1)->getPosition(), engine::Vec2(50, 25));
    EXPECT_EQ(tip->getButtons()[0]->getChildByName(QYWarningTip::kBtnTextName), nullptr)
        << "a caller's own faces get no text";
}

TEST_F(QYWarningTipTest, AMessageAndCallbacksAreRequired) {
    struct Case {
        const char* name;
        QYWarningTip::Config cfg;
        const char* error;
    };
    // A configuration can own a node through a unique_ptr and so cannot be copied, which rules out
    // a braced list of cases. Each one is moved in and then completed through back().
    std::vector<Case> cases;
    cases.push_back({"no message", {}, "提示信息不能为空..."});
    // An empty list of callbacks counts as given, so in this case only the message is at fault. A
    // list that was never set is what the last case has refused.
    cases.back().cfg.funs = std::vector<std::function<void()>>{};
    cases.push_back({"an empty node", {}, "提示信息不能为空..."});
    // The message is set here but holds a null node, which has to be refused like no message at
    // all.
    cases.back().cfg.info = std::unique_ptr<engine::Node>();
    cases.back().cfg.funs = std::vector<std::function<void()>>{};
    cases.push_back({"no callbacks", {}, "回调函数不能为空..."});
    cases.back().cfg.info = std::string("x");
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tip = std::make_unique<QYWarningTip>();
        try {
            tip->setInfo(std::move(c.cfg));
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        // The checks have to come before the dialog builds its panel or adds the search folder.
        // Thrown any later, the error would leave a half-built dialog or a folder that nobody
        // removes.
        EXPECT_EQ(tip->getPanel(), nullptr);
        EXPECT_EQ(tip->getChildrenCount(), 1u) << "only the dimming layer";
        EXPECT_FALSE(coreFolderOnList());
    }
}

TEST_F(QYWarningTipTest, AnEmptyButtonListGetsTheTwoDefaultButtonsSoTheDialogCanClose) {
    int yes = 0;
    auto cfg = config({[&] { ++yes; }});
    // The list is set but empty, which differs from the unset list of the other tests. Taken
    // literally it would give a dialog without a single button to close it.
    cfg.btns = std::vector<std::string>{};
    auto* tip = core::G().GFuncs->showWin(QYWarningTip::create(std::move(cfg)));
    ASSERT_EQ(tip->getButtons().size(), 2u);
    EXPECT_TRUE(logged("btns 为空"));
    tap(tip->getButtons()[0]->getPosition());
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(onScene(tip));
}

TEST_F(QYWarningTipTest, PanelSizesCentresAndPlacesItsParts) {
    // No view size is given, so the panel's own size stays zero while its parts are laid out for
    // 1024 by 768. The title is centred 40 below the top, and the close button sits 60 in from the
    // right at the same height.
    auto* panel = scene->addChild(std::make_unique<QYNode>("t.png"));
    EXPECT_EQ(panel->getContentSize(), engine::Size());
    EXPECT_EQ(panel->getBg()->getContentSize(), engine::Size(1024, 768)) << "laid out for the screen";
    EXPECT_EQ(panel->getTitle()->getPosition(), engine::Vec2(512, 728));
    EXPECT_EQ(panel->getCloseBtn()->getPosition(), engine::Vec2(964, 728));
    EXPECT_TRUE(panel->getCloseBtn()->isVisible());

    // The parts follow the new size: 480 - 60 = 420 and 300 - 40 = 260 for the close button.
    panel->setViewSize(480, 300);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(272, 234));
    EXPECT_EQ(panel->getCloseBtn()->getPosition(), engine::Vec2(420, 260));
    // With false the panel keeps its position; centred, a panel of 200 by 100 would move to (412,
    // 334).
    panel->setViewSize({200, 100}, false);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(272, 234)) << "resized where it was";
    EXPECT_EQ(panel->getBg()->getContentSize(), engine::Size(200, 100));

    panel->setViewSize(480, 300);
    // A new title is placed as on a screen-sized panel, whatever the view size is, so a caller
    // with a smaller panel has to move it. The same goes for a new close button below.
    panel->setTitleStr("t2.png");
    EXPECT_EQ(panel->getTitle()->getPosition(), engine::Vec2(512, 728)) << "a screen-sized panel's point";
    auto* beside = scene->addChild(engine::Node::create());
    // The node is a sibling of the panel and not its child, so the offset is added to the panel's
    // position: 272 + 10 and 234 + 20.
    panel->setLocalP(beside, 10, 20);
    EXPECT_EQ(beside->getPosition(), engine::Vec2(282, 254));

    int closed = 0;
    // The handler is registered before the button is replaced, so the tap at the end also proves
    // that a new close button still reaches it.
    panel->onClose([&] { ++closed; });
    panel->setCloseBtn("x.png");
    EXPECT_EQ(panel->getCloseBtn()->getPosition(), engine::Vec2(964, 728));
    panel->showCloseBtn(false);
    EXPECT_FALSE(panel->isShowClose());
    panel->showCloseBtn(true);
    // An explicit size gives the tap an area to hit that does not depend on the image.
    panel->getCloseBtn()->setContentSize({40, 40});
    // The button's position is relative to the panel, so it is converted before it can serve as a
    // touch point.
    tap(panel->convertToWorldSpace(panel->getCloseBtn()->getPosition()));
    EXPECT_EQ(closed, 1);
}

}  // namespace
