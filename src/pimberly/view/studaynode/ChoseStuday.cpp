/*
 * Shows a panel with an animated bear and two buttons that lead on to a test or to choosing cards.
 * Both button handlers work from the mark and the callback given at construction: the test button
 * calls the callback directly once the test is open, while the start button hands both on to a
 * card chooser. Neither handler closes this node; that is left to whoever receives the callback.
 */
#include "pimberly/view/studaynode/ChoseStuday.h"

#include <memory>

#include "core/effect/ButtonEffect.h"
#include "core/global/Globals.h"
#include "core/util/GFuncs.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/global/PimMusic.h"
#include "pimberly/view/choosecard/ChooseCard.h"
#include "pimberly/view/dialog/Dialog.h"

namespace pim {

ChoseStuday::ChoseStuday(Config cfg) : mark_(cfg.mark), callback_(std::move(cfg.callback)) {
    auto frame = engine::Scale9Sprite::create("image/Lumo_UI1_frameBG2.png", engine::Rect(80, 80, 10, 10));
    frame->setPreferredSize(kFrameSize);
    frame->setPosition(kFrameSize.width / 2, kFrameSize.height / 2);
    frame_ = addChild(std::move(frame));
    // The node takes the frame's size, so its own coordinates run from the frame's lower left
    // corner.
    setContentSize(kFrameSize);
    const float w = kFrameSize.width, h = kFrameSize.height;

    auto& files = engine::ArmatureDataManager::instance();
    // Any data registered for this file is dropped and loaded afresh, and this must happen before
    // the armature is created by name.
    files.removeArmatureFileInfo(kBearFile);
    files.addArmatureFileInfo(kBearFile);
    auto bear = engine::Armature::create("happysad");
    bear->getAnimation()->play("zhengchang");
    bear->setPosition(0.2f * w - 100, 0.4f * h - 50);  // (80, 70)
    bear->setScale(1.2f);
    bear_ = addChild(std::move(bear));

    auto test = engine::Button::create("image/common/Lumo_UI1_icon_s1.png");
    test->setScale9Enabled(true);  // empty insets: the middle third stretches
    // Set before addButton, which centres the label by the button's content size at that moment.
    test->setContentSize({254, 90});
    // The column is planned as two buttons 90 high with three equal gaps: (300 - 180) / 3 = 40, so
    // this centre is at 40 + 45 = 85 and the upper one at 2 * 40 + 90 + 45 = 215.
    test->setPosition(0.75f * w, (h - 180) / 3 + 45);  // (675, 85)
    testBtn_ = addButton(addChild(std::move(test)), "image/danyuan.png", &ChoseStuday::onTest);

    auto start = engine::Button::create("image/common/frameBG1_2.png");
    start->setPosition(0.75f * w, (h - 180) / 3 * 2 + 135);  // (675, 215)
    startBtn_ = addButton(addChild(std::move(start)), "image/kaishi.png", &ChoseStuday::onStart);
}

// Centres a picture label on the button and connects the click to the given member function. Where
// a shared ButtonEffect exists the click goes through it; otherwise a plain listener does the same
// job. The button passed in is returned, so creation and storing fit on one line.
engine::Button* ChoseStuday::addButton(engine::Button* button, const char* label,
                                       void (ChoseStuday::*onClick)()) {
    auto text = engine::Sprite::create(label);
    const engine::Size s = button->getContentSize();
    text->setPosition(s.width / 2, s.height / 2);
    button->addChild(std::move(text));
    auto run = [this, onClick] { (this->*onClick)(); };
    if (auto* effect = core::G().ButtonEffect.get()) {
        effect->addClickEffect(button, run);
    } else {
        button->addClickEventListener([run](engine::Widget*) { run(); });
    }
    return button;
}

void ChoseStuday::onTest() {
    PimPlayer* player = P().PimPlayer.get();
    // Without a player record the test counts as closed.
    const bool open = player && player->isTestOpen(mark_);
    engine::log(std::string("···  TestOnOff = ") + (open ? "true" : "false"));
    // On a Mac the test opens whatever the record says. With no callback set, the click simply
    // does nothing.
    if (open || engine::Device::instance().platformName() == "mac") {
        if (callback_)
            callback_(kTestMode, 0);
        return;
    }
    if (auto* music = P().PimMusic.get()) {
        // Stopping comes first, as it would otherwise cut off the effect started on the next line.
        music->stopSounds();
        music->playEffect("music/dialogue_close.mp3", false);
    }
    if (auto* funcs = core::G().GFuncs.get())
        funcs->showWin(std::make_unique<Dialog>(Dialog::Config{.num = kLearnFirstForm}));
}

void ChoseStuday::onStart() {
    if (auto* funcs = core::G().GFuncs.get())
        funcs->showWin(std::make_unique<ChooseCard>(callback_, mark_));
}

}  // namespace pim
