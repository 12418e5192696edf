/*
 * Builds the house dialog and drives its life. The constructor looks up where the house stands,
 * lets UIinit build the frame at full size, then shrinks the frame onto that spot and animates it
 * to the centre. A one-shot timer of the same length calls lineCome, which adds the rays once the
 * growth is over. From there the player leaves through close or enterHouse. The pending timer
 * holds a raw this, so both onExit and the destructor cancel it.
 */
#include "pimberly/view/bigdialog/BigDialog.h"

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Spawn.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/config/AssetNames.h"
#include "pimberly/config/ContentTables.h"
#include "pimberly/layer/MapRow.h"
#include "pimberly/scenes/StudayScene.h"
#include "pimberly/view/PimButtons.h"

namespace pim {

using engine::Vec2;

namespace {

constexpr engine::Size kFrameSize{761, 626};
// Half of kFrameSize on both axes (761 / 2 and 626 / 2), so the two must change together.
constexpr Vec2 kRayCentre{380.5f, 313};

// Hands the node to the parent and returns the plain Node pointer; callers that need a Button cast
// it back.
engine::Node* placed(engine::Node* parent, std::unique_ptr<engine::Node> node, Vec2 anchor, Vec2 pos, int z) {
    node->setAnchorPoint(anchor);
    node->setPosition(pos);
    return parent->addChild(std::move(node), z);
}

}  // namespace

BigDialog::BigDialog(int num, float offset, std::function<void()> callback)
    : QYTipNode(true), num_(num), callback_(std::move(callback)) {
    // The house picture's place on the screen: the first row of the house is its button row.
    auto row = MapRow::firstOfHouse(contentTable("pimberly.config.mapConfig"), num);
    // The offset is the scroll content's x, which turns a map position into a screen one: a row at
    // x 1300 with offset -1000 starts at 300. Without a row for the house the dialog grows from
    // the bottom edge instead.
    start_ = row ? Vec2(offset + row->pos.x, row->pos.y) : Vec2(offset, 0);

    engine::logInfo("BigDialog: house " + std::to_string(num));
    frame_ = UIinit();
    const auto win = engine::Director::instance().getWinSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    // Scaled only after UIinit, so the children keep positions in full frame units and shrink
    // along with it: 761 wide becomes about 7.6.
    frame_->setScale(0.01f);
    frame_->setPosition(start_);
    // Timeline: 0 s grow from the house to the centre; 0.5 s the rays begin to turn.
    frame_->runAction(engine::Spawn::create(engine::MoveTo::create(kGrowSeconds, centre),
                                            engine::ScaleTo::create(kGrowSeconds, 1)));
    rayTimer_ = engine::Director::instance().getScheduler().scheduleOnce(
        [this] {
            // Cleared first, because the handle is spent once the timer fires and neither onExit
            // nor the destructor may unschedule it then.
            rayTimer_ = 0;
            lineCome();
        },
        kGrowSeconds);
}

BigDialog::~BigDialog() {
    if (rayTimer_)
        engine::Director::instance().getScheduler().unschedule(rayTimer_);
}

engine::Scale9Sprite* BigDialog::UIinit() {
    const auto win = engine::Director::instance().getWinSize();
    auto frame = engine::Scale9Sprite::create("image/Lumo_UI1_frameBG2.png", engine::Rect(80, 80, 10, 10));
    frame->setPreferredSize(kFrameSize);
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(win.width / 2, win.height / 2);
    auto* f = addChild(std::move(frame));

    placed(f, engine::Sprite::create("image/bigdialog/house_d.png"), {0, 1}, {0, 635}, 11);

    auto closeButton = engine::Button::create("image/icon_esc.png");
    auto* esc = static_cast<engine::Button*>(placed(f, std::move(closeButton), {1, 1}, {765, 630}, 12));
    PimButtons::addClick(esc, [this] { close(); });

    auto enter = engine::Button::create("image/bigdialog/Lumo_UI1_icon_s2.png");
    enter->setScale9Enabled(true);
    // With a width of 435, ax below is 217.5, which puts the two pictures at x 87.5 and 207.5.
    enter->setContentSize({435, 80});
    auto* in = static_cast<engine::Button*>(placed(f, std::move(enter), {0.5f, 0}, {380.5f, 20}, 13));
    PimButtons::addClick(in, [this] { enterHouse(); });
    // Positions on the enter button count from its anchor, the middle of its bottom edge.
    const float ax = in->getContentSize().width / 2;
    placed(in, engine::Sprite::create("image/bigdialog/come_in.png"), {0, 0}, {ax - 130, 20}, 14);
    placed(in, engine::Sprite::create(AssetNames::enterButtonImage(num_)), {0, 0}, {ax - 10, 20}, 15);

    placed(f, engine::Sprite::create(AssetNames::houseDialogImage(num_)), {0.5f, 0.5f}, {380, 313}, 15);
    return f;
}

// Two rays turn a full circle in kRaySeconds, in opposite directions and without end. Their z of 2
// keeps them under the house picture (15) and the buttons (12 and 13).
void BigDialog::lineCome() {
    if (!frame_)
        return;
    auto turning = [&](const char* image, float turn) {
        auto ray = engine::Sprite::create(image);
        ray->setAnchorPoint({0.5f, 0.5f});
        ray->setPosition(kRayCentre);
        auto* r = frame_->addChild(std::move(ray), 2);
        r->runAction(engine::RepeatForever::create(engine::RotateBy::create(kRaySeconds, turn)));
    };
    turning("image/bigdialog/light_2.png", 360);
    turning("image/bigdialog/light.png", -360);
    raysShown_ = true;
}

void BigDialog::close() {
    // The callback goes first, while the dialog and its members still exist; nothing here touches
    // a member after closeSelf.
    if (callback_)
        callback_();
    closeSelf();
}

void BigDialog::enterHouse() {
    // The close callback is not run: the dialog goes with the map.
    StudayScene::Config cfg;
    cfg.mark = num_;
    cfg.comeSceneName = "MapScene";
    engine::Director::instance().replaceScene(std::make_unique<StudayScene>(cfg));
}

// Covers every way off the screen, a scene change included. Zeroing the handle keeps the
// destructor from cancelling the same timer again.
void BigDialog::onExit() {
    core::QYTipNode::onExit();
    if (rayTimer_)
        engine::Director::instance().getScheduler().unschedule(rayTimer_);
    rayTimer_ = 0;
}

}  // namespace pim
