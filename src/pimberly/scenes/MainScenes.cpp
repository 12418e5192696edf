/*
 * Draws the title scene and runs its timed intro, then leads on to the map or to the other-apps
 * overlay. The still landscape is built once in the constructor; entering the scene starts the
 * animation, the music and the daily overlay check. The intro is a chain: abcRun ends by calling
 * lunziRun, which calls tongCome and flayABC, so each stage finds the nodes of the one before it
 * already made. Those steps are actions on the scene that capture this, and leaving the scene
 * stops them.
 */
#include "pimberly/scenes/MainScenes.h"

#include "core/global/Globals.h"
#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/platform/ChannelSdk.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/global/PimMusic.h"
#include "pimberly/manager/OtherAppsPage.h"
#include "pimberly/scenes/GuangGaoLayer.h"
#include "pimberly/scenes/MapScene.h"
#include "pimberly/view/PimButtons.h"

namespace pim {

namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::Sequence;

engine::Size win() {
    return engine::Director::instance().getWinSize();
}

// The file is registered before the armature is created from it. The movement played has the same
// name as the armature, so this suits just the files built that way.
engine::Armature* addArmature(engine::Node* parent, const std::string& name, int z) {
    engine::ArmatureDataManager::instance().addArmatureFileInfo("ani/" + name + ".ExportJson");
    auto* armature = parent->addChild(engine::Armature::create(name), z);
    armature->getAnimation()->play(name);
    return armature;
}

// Tests the type before any conversion, so a missing key, a string or a fraction such as 3.5 gives
// false.
bool wholeNumber(const engine::Json& record, const char* key) {
    return record.contains(key) && record[key].is_number_integer();
}

}  // namespace

MainScenes::MainScenes() {
    setName(kName);
    buildLandscape();
}

// Elements of equal z-order are drawn in the order they are added.
void MainScenes::buildLandscape() {
    const float W = win().width;
    const float H = win().height;
    const float cx = W / 2;

    addChild(engine::LayerGradient::create({35, 201, 237, 255}, {59, 232, 251, 255}, {0, 1}), -1);

    // Each call adds a cloud at the same height. The anchor decides which point of the image x
    // refers to: the right edge for {1, 0}, the middle for {0.5, 0}.
    auto cloud = [this](engine::Vec2 anchor, float scaleX, float scaleY, float x) {
        auto* c = addChild(engine::Sprite::create("image/login/login11.png"), 0);
        c->setAnchorPoint(anchor);
        c->setScale(scaleX, scaleY);
        c->setPosition(x, 149);
        return c;
    };
    cloud({1, 0}, 1, 1, W + 110);
    auto* mirrored = cloud({0.5f, 0}, -1, 1, 0);
    // With the anchor in the middle, the negative scale flips the image in place. Its width is
    // known only after creation, so x is set here: the left edge lands at -110, matching the right
    // edge at W + 110.
    mirrored->setPositionX(mirrored->getContentSize().width / 2 - 110);
    cloud({1, 0}, 0.9f, 0.9f, W + 90);
    mirrored = cloud({0.5f, 0}, -0.9f, 0.9f, 0);
    // The width is the unscaled one, so the smaller copy keeps the same centre. An image 400 wide
    // is centred at 90 and spans -90 to 270.
    mirrored->setPositionX(mirrored->getContentSize().width / 2 - 110);

    addChild(engine::LayerColor::create({182, 213, 43, 255}, W, 200), 2)->setPosition(0, 0);

    auto* grassLeft = addChild(engine::Sprite::create("image/login/login1.png"), 3);
    // At least 1, so an image without a size cannot cause a division by zero below.
    const float grassWidth = std::max(1.f, grassLeft->getContentSize().width);
    grassLeft->setAnchorPoint({0, 0});
    grassLeft->setPosition(0, 150);
    // Stretched to half the screen: with W 960 and an image 240 wide the scale is 480 / 240 = 2.
    grassLeft->setScaleX(cx / grassWidth);
    // Mirrored about its right edge at cx, so it spans cx to W.
    auto* grassRight = addChild(engine::Sprite::create("image/login/login1.png"), 3);
    // The anchor is the right edge, so the negative scale unfolds the image to the right of cx.
    grassRight->setAnchorPoint({1, 0});
    grassRight->setPosition(cx, 150);
    grassRight->setScaleX(-(cx / grassWidth));

    const engine::Vec2 big[] = {{0.19f * W, 0.8f * H - 80}, {0.89f * W, 0.75f * H - 80}};
    for (auto p : big)
        addChild(engine::Sprite::create("image/login/login4.png"), 6)->setPosition(p);
    struct Small {
        engine::Vec2 at;
        float scale;
    };
    const Small small[] = {
        {{72, -30}, 0.8f}, {{210, 10}, 0.6f}, {{500, 70}, 0.4f}, {{800, 10}, 0.9f}, {{1000, 100}, 0.9f}};
    for (const auto& s : small) {
        auto* d = addChild(engine::Sprite::create("image/login/login6.png"), 6);
        d->setPosition(s.at);
        d->setScale(s.scale);
    }
}

void MainScenes::onEnter() {
    core::BaseScene::onEnter();
    // Starts first and is not held back by the overlay, so the intro plays on beneath it when that
    // opens below.
    abcRun();
    if (PimContext::exists() && P().PimMusic)
        P().PimMusic->playBgMusic("music/startmusic.mp3");

    advert_ = addChild(engine::Button::create("image/set/en_tuijian_06.png"), 0);
    advert_->setAnchorPoint({0.5f, 1});
    advert_->setPosition(100, win().height);
    // Passing true skips the date check, so a tap opens the overlay however often it was shown
    // today.
    PimButtons::addClick(advert_, [this] { offGuangGao(true); });

    offGuangGao(false);
}

void MainScenes::onExit() {
    // The steps not yet run never run; every file goes, registered or not.
    stopAllActions();
    for (const char* file : kAnimationFiles)
        engine::ArmatureDataManager::instance().removeArmatureFileInfo(file);
    core::BaseScene::onExit();
}

// --- intro animation: times from entering the scene -------------------------------------------

void MainScenes::abcRun() {
    const float cy = win().height / 2;
    for (int i = 1; i <= 4; ++i) {
        auto* runner = addArmature(this, kRunners[i - 1], 19);
        // Anchored at the feet and queued off the left edge at x -100, -200, -300 and -400. Runner
        // numbers start at 1, the array at 0.
        runner->setAnchorPoint({0.5f, 0});
        runner->setPosition(-100.f * i, cy - 330);
        runners_[i - 1] = runner;
    }
    const float W = win().width;
    // A call step starts a run and returns at once, so the delays space the starts and the runs
    // overlap. Runner 1 ends at W + 600 and runner 4, from -400, at W + 200, both past the right
    // edge.
    runAction(Sequence::create(                                         //
        CallFunc::create([this, W] { moveRunner(1, W + 700, 3.0f); }),  // 0.00
        DelayTime::create(0.15f),                                       //
        CallFunc::create([this, W] { moveRunner(2, W + 700, 2.8f); }),  // 0.15
        DelayTime::create(0.15f),                                       //
        CallFunc::create([this, W] { moveRunner(3, W + 700, 2.8f); }),  // 0.30
        DelayTime::create(0.15f),                                       //
        CallFunc::create([this, W] { moveRunner(4, W + 600, 3.0f); }),  // 0.45
        DelayTime::create(0.9f),                                        //
        CallFunc::create([this] { lunziRun(); })));                     // 1.35
}

void MainScenes::lunziRun() {
    const float cx = win().width / 2;
    const float cy = win().height / 2;

    // A tap is accepted from the moment the wheel exists, so the map can be opened before the
    // intro has ended.
    wheel_ = addChild(engine::Button::create("image/login/login_icon.png"), 11);
    wheel_->setPosition(-130, cy - 170);
    PimButtons::addClick(wheel_, [this] { toMap(); });
    // Turning and rolling in run side by side as separate actions. The turning has no end of its
    // own and must be stopped later.
    wheel_->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 360)));
    wheel_->runAction(engine::MoveTo::create(0.8f, {cx, cy - 170}));

    shadow_ = addChild(engine::Sprite::create("image/login/icon1.png"), 10);
    shadow_->setPosition(-130, cy - 270);
    // The same duration and distance as the wheel, 100 lower, so the two stay together on the way
    // in.
    shadow_->runAction(engine::MoveTo::create(0.8f, {cx, cy - 270}));

    runAction(Sequence::create(                                                                // 1.35
        DelayTime::create(0.9f),                                                               //
        CallFunc::create([this] { wheel_->runAction(engine::ScaleTo::create(0.6f, 1.2f)); }),  // 2.25
        DelayTime::create(0.6f),                                                               //
        CallFunc::create([this] { wheel_->runAction(engine::ScaleTo::create(0.6f, 1.0f)); }),  // 2.85
        DelayTime::create(0.6f),                                                               //
        CallFunc::create([this] {                                                              // 3.45
            // Ends the endless turn. Otherwise it would go on changing the angle while RotateTo
            // brings the wheel upright.
            wheel_->stopAllActions();
            // The shrink, started a frame late by its call, is cut short here: finish it.
            wheel_->setScale(1);
            wheel_->runAction(engine::RotateTo::create(0.5f, 0));
            tongCome();
        }),
        DelayTime::create(1.0f),                    //
        CallFunc::create([this] { flayABC(); })));  // 4.45
}

void MainScenes::tongCome() {
    engine::ArmatureDataManager::instance().addArmatureFileInfo("ani/Login.ExportJson");
    // Made without addArmature, because the movement here is Animation1 and not the armature's own
    // name. Depth 9 puts it behind the wheel and its shadow.
    tong_ = addChild(engine::Armature::create("Login"), 9);
    tong_->setPosition(win().width / 2, win().height / 2 + 50);
    // Set before play, so that no event of the first run is missed.
    tong_->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* a, int type, const std::string& id) {
            _onMovementEventCallFun(a, type, id);
        });
    tong_->getAnimation()->play("Animation1");
}

void MainScenes::flayABC() {
    const float W = win().width;
    const float H = win().height;
    struct Flight {
        const char* name;
        engine::Vec2 from, to;
    };
    // Each starts beyond an edge and stops inside it. On a 960 by 640 screen feia goes from x 1010
    // to 810, feib from y 740 down to 440, and feic from x -100 to 200.
    const Flight flights[] = {
        {"feia", {W + 50, 0.4f * H}, {W - 150, 0.4f * H}},
        {"feib", {W - 200, H + 100}, {W - 200, H - 200}},
        {"feic", {-100, 0.4f * H}, {200, 0.4f * H}},
    };
    for (int i = 0; i < 3; ++i) {
        auto* letter = addArmature(this, flights[i].name, 9);
        letter->setPosition(flights[i].from);
        letter->runAction(engine::MoveTo::create(0.51f, flights[i].to));
        letters_[i] = letter;
    }
}

void MainScenes::_onMovementEventCallFun(engine::Armature* armature, int movementType,
                                         const std::string& movementID) {
    // Once through from the start, then from frame 40 to the end, again and again.
    if (movementType == 1 && armature)
        armature->getAnimation()->gotoAndPlay(kTongLoopFrame);
}

// Takes the runner number from 1 to 4 and needs abcRun to have filled runners_. The distance is
// relative to where the runner stands.
void MainScenes::moveRunner(int i, float distance, float duration) {
    runners_[i - 1]->runAction(engine::MoveBy::create(duration, {distance, 0}));
}

void MainScenes::toMap() {
    engine::Director::instance().replaceScene(std::make_unique<MapScene>());
}

// --- the other-apps overlay --------------------------------------------------------------------

bool MainScenes::isNewDay(const engine::Json& oldDay, const engine::LocalDate& today) {
    // A record that is missing a part or holds one of the wrong type counts as a new day, and the
    // conversions below are reached only with whole numbers.
    if (!oldDay.is_object() || !wholeNumber(oldDay, "day") || !wholeNumber(oldDay, "month") ||
        !wholeNumber(oldDay, "year"))
        return true;
    // Tests for a difference, not for a later date, so a clock set back also makes a new day.
    return oldDay["day"].get<long long>() != today.day || oldDay["month"].get<long long>() != today.month ||
           oldDay["year"].get<long long>() != today.year;
}

void MainScenes::offGuangGao(bool guangOK) {
    const engine::LocalDate today = engine::Device::instance().localDate();
    PimPlayer* player = PimContext::exists() ? P().PimPlayer.get() : nullptr;
    // Without a player record there is nowhere to remember the day, so the overlay is due at each
    // entry.
    const bool due = guangOK || !player || isNewDay(player->OldDay(), today);
    if (!due)
        return;
    // The day is stored only for the automatic showing. A tap on the advert button leaves the
    // record as it was.
    if (!guangOK && player) {
        player->OldDay() = today.toJson();
        player->saveValues();
    }
    // Removes an overlay that is still open, so there is one at most and guangGaolayer_ points to
    // it.
    closeGuangGao();
    guangGaolayer_ = addChild(
        std::make_unique<GuangGaoLayer>([this](int id) { goOtherGame(id); }, [this] { closeGuangGao(); }),
        GuangGaoLayer::kZOrder);
}

void MainScenes::closeGuangGao() {
    if (guangGaolayer_)
        guangGaolayer_->removeFromParent();
    // Cleared because the removed node must not be used again; a second call then does nothing.
    guangGaolayer_ = nullptr;
}

std::string MainScenes::platformKey() {
    // A channel id is used only off iOS and with the channel SDK switched on. An empty id falls
    // back to "0", so the key is never empty.
    if (engine::Device::instance().platformName() == "ios" || !core::G().IS_CHANNEL_SDK)
        return "0";
    std::string channel = engine::ChannelSdk::instance().channelId();
    return channel.empty() ? "0" : channel;
}

std::string MainScenes::osType() {
    return engine::Device::instance().platformName();
}

void MainScenes::goOtherGame(int gameid) {
    const auto& g = core::G();
    const std::string key = platformKey();
    const std::string os = osType();
    engine::log("goOtherGame: " + g.HTTP_SERVER_PATH + " " + std::to_string(g.HTTP_SERVER_PORT) + " " +
                std::to_string(gameid) + " " + key + " " + os);
    OtherAppsPage::open(gameid, key, os);
}

}  // namespace pim
