/*
 * Plays a timed show in which each stage starts the next. The constructor starts a scheduler timer
 * for the rays, while entering the scene starts an action sequence on the flying animation, whose
 * callbacks set off the particles and then the character. The character's arm is a button that
 * swings through two methods calling each other in turn, and its click runs the stored callback
 * and closes the dialog. Stages add their nodes as children of this dialog and keep raw pointers,
 * which stay null until their stage has run.
 */
#include "pimberly/view/rightdialog/RightDialog.h"

#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace pim {

namespace {

engine::Size screen() {
    return engine::Director::instance().getWinSize();
}
// The flying animation, both rays and the first particle effect share this point, 100 above the
// screen's centre, so they stay concentric; move it here and they all follow.
engine::Vec2 showPoint() {
    return {screen().width / 2, screen().height / 2 + 100};
}

}  // namespace

// Timeline from construction (the dialog enters at once):
//   0     dark layer; the rays are due in 0.5 s
//   0     (enter) the flying animation at scale 0.1 grows to 1.1 in 0.6 s
//   0.5   the two rays, turning forever
//   0.6   the three particle effects; the animation shrinks to 1 in 0.5 s
//   1.1   the animation waits 0.1 s
//   1.2   the character slides in from (-350, -100) in 0.5 s; its arm swings
RightDialog::RightDialog(std::function<void()> callback) : QYTipNode(true), callback_(std::move(callback)) {
    auto life = lifeToken();
    // The timer belongs to the scheduler, not to this node's actions, so the handle is kept to
    // cancel it. A handle of 0 means that nothing is pending.
    rayTimer_ = engine::Director::instance().getScheduler().scheduleOnce(
        [this, life] {
            rayTimer_ = 0;
            if (!life.expired())
                lineCome();
        },
        kRayDelay);
}

// The pending timer holds a raw pointer to this dialog, so it is cancelled here as well as in
// onExit, which covers a dialog destroyed without ever entering a scene. The installed check
// avoids asking for a director that is already gone.
RightDialog::~RightDialog() {
    if (rayTimer_ && engine::Director::installed())
        engine::Director::instance().getScheduler().unschedule(rayTimer_);
}

void RightDialog::onEnter() {
    QYTipNode::onEnter();
    if (entered_)
        return;
    // A node can enter more than once, and the show is built only the first time; a second pass
    // would add another animation and another set of particles.
    entered_ = true;
    // The file has to be registered before the armature is created by the name "fly".
    engine::ArmatureDataManager::instance().addArmatureFileInfo(kFlyFile);
    auto fly = engine::Armature::create("fly");
    fly->getAnimation()->play("Animation1");
    fly->setPosition(showPoint());
    fly->setScale(0.1f);
    VcbEff_ = addChild(std::move(fly), kFlyZ);
    // The steps run strictly one after another, so changing one duration shifts everything behind
    // it: the character comes at 0.6 + 0.5 + 0.1 = 1.2 s.
    VcbEff_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.6f, 1.1f),  // 0 .. 0.6
                                                engine::CallFunc::create([this] { starParticle(); }),  // 0.6
                                                engine::ScaleTo::create(0.5f, 1.f),  // 0.6 .. 1.1
                                                engine::DelayTime::create(0.1f),     // 1.1 .. 1.2
                                                engine::CallFunc::create([this] { rollInit(); })));  // 1.2
}

// Both rays share one z order, above the particles at 1 and below the character at 10 and the
// animation at 9999. Between the two, the order of adding decides which is in front.
void RightDialog::lineCome() {
    auto turning = [this](const char* image, float degrees) {
        auto ray = engine::Sprite::create(image);
        ray->setPosition(showPoint());
        auto* r = addChild(std::move(ray), kRayZ);
        r->runAction(engine::RepeatForever::create(engine::RotateBy::create(kRayTurnSeconds, degrees)));
    };
    turning("image/right/light_2.png", 360);   // clockwise
    turning("image/right/light_1.png", -360);  // counter-clockwise, above it
    raysShown_ = true;
}

void RightDialog::starParticle() {
    const engine::Vec2 centre{screen().width / 2, screen().height / 2};
    auto emit = [this](const char* file, engine::Vec2 at) {
        auto p = engine::ParticleSystem::create(file);
        p->setDuration(-1);  // without end: they go with the dialog
        p->setAutoRemoveOnFinish(false);
        p->setPosition(at);
        addChild(std::move(p), kParticleZ);
        ++particles_;
    };
    emit("ani/lizi1.plist", showPoint());
    emit("ani/lizi2.plist", centre);
    emit("ani/lizi3.plist", centre);
}

void RightDialog::rollInit() {
    auto role = engine::Sprite::create("image/right/role1.png");
    role->setAnchorPoint({0, 0});
    role->setPosition(-350, -100);
    role_ = addChild(std::move(role), kRoleZ);
    // The anchor is the bottom left corner, so ending at (0, 0) puts the picture flush in the
    // corner of the dialog.
    role_->runAction(engine::MoveTo::create(0.5f, {0, 0}));

    const engine::Size body = role_->getContentSize();
    auto arm = engine::Button::create("image/right/role1_1.png");
    arm->setAnchorPoint({0, 0});  // it pivots about this corner
    arm->setPosition(body.width - 145, body.height / 2 - 165);
    arm->addClickEventListener([this](engine::Widget*) { close(); });
    // As a child of the character the arm slides in with it, and the negative z order draws it
    // behind the body.
    rollarm_ = role_->addChild(std::move(arm), -10);
    armUp();
}

// The swing: +10° in 0.4 s, 0.01 s, −10° in 0.4 s, 0.01 s, and again, without end.
void RightDialog::armUp() {
    if (!rollarm_)
        return;
    // RotateTo takes absolute angles: the first swing goes from 0 to 10, each later one covers 20
    // degrees between -10 and 10. The closing CallFunc starts the opposite swing, which keeps the
    // loop going.
    rollarm_->runAction(engine::Sequence::create(engine::RotateTo::create(0.4f, 10),
                                                 engine::DelayTime::create(0.01f),
                                                 engine::CallFunc::create([this] { armDown(); })));
}

void RightDialog::armDown() {
    if (!rollarm_)
        return;
    rollarm_->runAction(engine::Sequence::create(engine::RotateTo::create(0.4f, -10),
                                                 engine::DelayTime::create(0.01f),
                                                 engine::CallFunc::create([this] { armUp(); })));
}

void RightDialog::close() {
    if (closed_)
        return;
    // Set before the callback runs, so a second click, or a callback that itself calls close,
    // returns above and the callback runs at most once.
    closed_ = true;
    if (callback_)
        callback_();
    closeSelf();
}

void RightDialog::onExit() {
    QYTipNode::onExit();
    // Leaving within the first 0.5 s cancels the rays, which would otherwise be added to a dialog
    // that is off the scene.
    if (rayTimer_)
        engine::Director::instance().getScheduler().unschedule(rayTimer_);
    rayTimer_ = 0;
    // Counterpart of the registration in onEnter.
    engine::ArmatureDataManager::instance().removeArmatureFileInfo(kFlyFile);
    engine::log("big 推出");
}

}  // namespace pim
