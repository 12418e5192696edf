/*
 * Shows the play-time reminder with a close button and two buttons leading to other apps. The text
 * is put together from two table entries by reminderText, which needs no dialog. Whichever way the
 * dialog leaves the screen, onExit resets the reminder flags in PimTemp, so close itself only logs
 * and removes.
 */
#include "pimberly/view/remind/RemindDialog.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/data/sys/PimTemp.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/global/PimGlobal.h"
#include "pimberly/manager/OtherAppsPage.h"
#include "pimberly/view/PimButtons.h"

namespace pim {

namespace {

constexpr int kPlayedText = 27;  // "已经游戏%d分钟了"
constexpr int kRestText = 28;    // "注意休息哦"

// A missing text is logged and becomes empty, so the dialog still opens with the rest of the
// sentence.
std::string text(int n) {
    if (auto t = PimGlobal::L_(n))
        return *t;
    engine::logError("RemindDialog: no text " + std::to_string(n));
    return {};
}

}  // namespace

// For 30 minutes and the two texts noted above the result is "已经游戏30分钟了,注意休息哦!". Only the first
// "%d" is replaced; a text without one stays unchanged and shows no number.
std::string RemindDialog::reminderText(int minutes) {
    // The minutes go in by hand, so the table's text is never used as a format.
    std::string played = text(kPlayedText);
    if (auto at = played.find("%d"); at != std::string::npos)
        played.replace(at, 2, std::to_string(minutes));
    return played + "," + text(kRestText) + "!";
}

RemindDialog::RemindDialog(int times) : QYTipNode(true) {
    const engine::Size win = engine::Director::instance().getWinSize();

    auto frame = engine::Scale9Sprite::create("image/Lumo_UI1_frameBG2.png", engine::Rect(80, 80, 10, 10));
    frame->setPreferredSize(kFrameSize);
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(win.width / 2, win.height / 2);
    frame_ = addChild(std::move(frame));
    const float w = kFrameSize.width;
    const float h = kFrameSize.height;

    auto title = engine::Sprite::create("image/UI2_titlecharacter.png");
    title->setAnchorPoint({0.5f, 1});
    title->setPosition(w / 2, 0.91f * h);
    frame_->addChild(std::move(title));

    // Depth 10 keeps the button above the frame's other children, which are added at the default
    // depth.
    close_ = frame_->addChild(engine::Button::create("image/tk.png"), 10);
    close_->setPosition(510, 450);
    PimButtons::addClick(close_, [this] { close(); });

    // Despite its name, times goes in as the number of minutes played.
    const std::string said = reminderText(times);
    engine::logInfo("RemindDialog: " + said);
    text_ = frame_->addChild(engine::Label::create(said, "", 30));
    text_->setColor({255, 0, 0});
    text_->setAnchorPoint({0.5f, 0.5f});
    text_->setPosition(w / 2, 310);

    auto pic1 = engine::Sprite::create("image/pim_chaoshi1.png");
    pic1->setPosition(w / 2, 250);
    frame_->addChild(std::move(pic1));
    auto pic2 = engine::Sprite::create("image/pim_chaoshi2.png");
    pic2->setPosition(w / 2, 220);
    frame_->addChild(std::move(pic2));

    // The right-hand button opens game 1, the left-hand one game 0.
    game1_ = frame_->addChild(engine::Button::create("image/pim_chaoshi3.png"));
    game1_->setPosition(0.66f * w, 120);
    PimButtons::addClick(game1_, [this] { gotoOtherGame(1); });
    game0_ = frame_->addChild(engine::Button::create("image/pim_chaoshi4.png"));
    game0_->setPosition(0.33f * w, 120);
    PimButtons::addClick(game0_, [this] { gotoOtherGame(0); });
}

// Does not close the dialog itself, so the reminder flags stay as they are until onExit.
void RemindDialog::gotoOtherGame(int gameid) {
    OtherAppsPage::open(gameid, "0", "ios");
}

void RemindDialog::close() {
    engine::logInfo("RemindDialog: closed");
    closeSelf();
}

void RemindDialog::onExit() {
    core::QYTipNode::onExit();
    // Also when the dialog goes with its scene: otherwise no reminder would come again this run.
    if (PimContext::exists() && P().PimTemp && !P().PimTemp->allRamind) {
        // Reached only while the context and PimTemp still exist, as the dialog may outlast them.
        // When allRamind is already true neither flag is touched, so a pause set elsewhere is left
        // alone.
        P().PimTemp->allRamind = true;
        P().PimTemp->isTimePause = false;
    }
}

}  // namespace pim
