/*
 * Shows a speech panel with an animated bear, where a touch on the bear or a click on the button
 * ends the dialog. Both routes meet in close, which undoes what the constructor loaded, stops the
 * sounds and removes the node.
 */
#include "pimberly/view/babytalk/BabyTalk.h"

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/config/AssetNames.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/global/PimMusic.h"
#include "pimberly/view/PimButtons.h"

namespace pim {

BabyTalk::BabyTalk(int form) : QYTipNode(true) {
    const float w = engine::Director::instance().getWinSize().width;
    auto panel =
        engine::Scale9Sprite::create("image/babydialog/word_frame.png", engine::Rect(80, 80, 10, 10));
    // For a window 1024 wide this is 819.2 by 230.4. The size is read back below, after it is set,
    // because speech and button are placed from it.
    panel->setPreferredSize({0.8f * w, 0.3f * 768});
    panel->setAnchorPoint({0.5f, 0});
    panel->setPosition(w / 2, 20);
    panel_ = addChild(std::move(panel));
    const auto size = panel_->getContentSize();

    auto& files = engine::ArmatureDataManager::instance();
    // Removed first so that the add does not meet an entry left from an earlier dialog.
    files.removeArmatureFileInfo(kBearFile);
    files.addArmatureFileInfo(kBearFile);
    auto bear = engine::Armature::create("happysad");
    bear->getAnimation()->play("zhengchang");
    bear->setAnchorPoint({0, 0});
    bear->setPosition(-120, -80);
    bear_ = panel_->addChild(std::move(bear), 9999);
    auto listener = std::make_shared<engine::TouchListener>();
    listener->onBegan = [this](const engine::Touch& t) {
        if (bear_->hitTest(t.location))
            close();
        // False leaves the touch unclaimed, so it can still reach the button.
        return false;
    };
    bear_->addTouchListener(std::move(listener));

    auto speech = engine::Sprite::create(AssetNames::guideText(form));
    speech->setAnchorPoint({0.5f, 0.5f});
    speech->setPosition(size.width / 2 + 120, size.height / 2);
    panel_->addChild(std::move(speech));

    auto button = engine::Button::create("image/babydialog/icon_wf.png");
    button->setAnchorPoint({0, 0});
    button->setPosition(0.93f * size.width, 0.12f * size.height);
    PimButtons::addClick(panel_->addChild(std::move(button)), [this] { close(); });
}

void BabyTalk::close() {
    // The bear and the button may both fire in one touch; close once.
    if (closed_)
        return;
    closed_ = true;
    engine::logInfo("BabyTalk: closed");
    engine::ArmatureDataManager::instance().removeArmatureFileInfo(kBearFile);
    // P() is only used once the context is known to exist.
    if (PimContext::exists() && P().PimMusic)
        P().PimMusic->stopSounds();
    // Kept last, so no member is used after the dialog has been removed.
    closeSelf();
}

}  // namespace pim
