/*
 * Plays an animation in the middle of the window until one of four messages closes the overlay.
 * The constructor puts the core folder on the search paths, every entry loads the animation file
 * and starts it afresh, and onCleanup undoes both. onSearchPath_ links constructor, clean-up and
 * destructor, so the folder is taken off at most once.
 */
#include "core/view/WaitingDialog.h"

#include "core/global/CoreGlobal.h"
#include "core/global/GlobalClient.h"
#include "core/global/Globals.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/scene/Director.h"

namespace core {

WaitingDialog::WaitingDialog() : QYTipNode(true) {
    setName(kClassName);
    if (auto& gc = G().GlobalClient) {
        gc->addCorePath("coreres");
        gc->addCorePathToSearch();
        // Stays false when there is no client; onCleanup then leaves the search paths alone.
        onSearchPath_ = true;
    }
    listen();
}

void WaitingDialog::listen() {
    for (const char* name : {CoreMesgType::hideWaiting, CoreMesgType::httpOperatingFailed,
                             CoreMesgType::httpDataError, CoreMesgType::httpFailed})
        addMessage(name, "closeSelf", [this](const engine::Json&) { closeSelf(); });
}

void WaitingDialog::onEnter() {
    QYTipNode::onEnter();
    // Shown again after leaving: the listeners went with the exit.
    listen();
    auto& armatures = engine::ArmatureDataManager::instance();
    armatures.removeArmatureFileInfo(kArmatureFile);
    armatures.addArmatureFileInfo(kArmatureFile);
    // On a second entry the earlier animation is still a child and would play beneath the new one.
    if (armature_)
        armature_->removeFromParent(true);
    auto made = engine::Armature::create(kArmature);
    made->getAnimation()->play(kMovement);
    const engine::Size win = engine::Director::instance().getWinSize();
    made->setPosition(win.width / 2, win.height / 2);
    armature_ = addChild(std::move(made), kArmatureZOrder);
}

// Made and dropped without being shown: no clean-up ran, the folder still comes off the list.
WaitingDialog::~WaitingDialog() {
    if (onSearchPath_)
        onCleanup();
}

void WaitingDialog::onCleanup() {
    engine::ArmatureDataManager::instance().removeArmatureFileInfo(kArmatureFile);
    if (!onSearchPath_)
        return;
    // Cleared before the removal, so a destructor running after the clean-up does not repeat it.
    onSearchPath_ = false;
    if (auto& gc = G().GlobalClient)
        gc->removeCorePathFromSearch();
}

}  // namespace core
