/*
 * Plays two clips in a row, then replaces itself by the scene that a named module makes. The
 * constructor picks one of two paths: a VideoView inside the scene, driven by player events, taps
 * and background messages, or Android's native player, driven by its end callback. Either path may
 * start straight with the second clip, and both finish in openOverScene(). The onExit() hook drops
 * the bus messages and the player.
 */
#include "core/base/BSMScene.h"

#include <any>
#include <functional>
#include <memory>

#include "core/global/CoreGlobal.h"
#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "core/platform/HostInterface.h"
#include "core/platform/QuilloryNative.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"

namespace core {
namespace {

using SceneFactory = std::function<std::unique_ptr<engine::Scene>()>;

bool onPlatform(const char* name) {
    return engine::Device::instance().platformName() == name;
}

}  // namespace

BSMScene::BSMScene(std::string first, std::string second, std::string next)
    : movie1(std::move(first)), movie2(std::move(second)), overScene(std::move(next)) {
    setName(kName);
    engine::log("BSMScene:ctor:" + movie2 + " " + overScene);
    // The path is settled before onEnter(), because the bus messages below are wanted for the
    // in-scene player alone.
    inScene_ = chooseInScenePath();
    if (inScene_) {
        addChild(engine::LayerColor::create(kInSceneColor));
        if (auto& bus = G().message) {
            bus->addMessage(
                this, CoreMesgType::onEnterBackground, "_onEnterBackground",
                [this](const engine::Json&) { _onEnterBackground(); }, lifeToken());
            bus->addMessage(
                this, CoreMesgType::onEnterForeground, "_onEnterForeground",
                [this](const engine::Json&) { _onEnterForeground(); }, lifeToken());
        }
    } else {
        addChild(engine::LayerColor::create(kBridgeColor));
    }
}

// The bridge exists only on Android; elsewhere the clips always play in the scene. Without a
// host version the app's own Android class is taken to be there.
bool BSMScene::chooseInScenePath() {
    if (!onPlatform("android"))
        return true;
    const auto version = HostInterface::hotUpdateVersion();
    // A host version equal to kBridgeVersion already uses the bridge; only an older one plays in
    // the scene.
    return version && *version < kBridgeVersion;
}

// Both conditions must hold to skip the first clip: outside host mode, or with server id 0, both
// clips are played.
bool BSMScene::secondOnly() {
    return G().IS_QUILLORY_PLAT && G().GAME_SERVER_ID != 0;
}

std::string BSMScene::getVideoPath(const std::string& fileName) const {
    auto& files = engine::FileUtils::instance();
    if (!files.isFileExist(fileName))
        return fileName;
    const std::string full = files.fullPathForFilename(fileName);
    // Whatever follows "assets" in the full path is dropped: "intro.mp4" found as
    // "assets/res/intro.mp4" is passed on as "res/intro.mp4". A name that is not found goes to the
    // player unchanged.
    if (onPlatform("android") && full.starts_with("assets"))
        return "res/" + fileName;
    return full;
}

void BSMScene::onEnter() {
    engine::Scene::onEnter();
    if (inScene_)
        ios_play();
    else if (secondOnly())
        android_play(getVideoPath(movie2), true);
    else
        android_play(getVideoPath(movie1), false);
}

// Plays one clip and, from its end callback, calls itself for the second or opens the next scene.
// Each call makes its own done flag, so a repeated end report from the first clip cannot cut the
// second short.
void BSMScene::android_play(const std::string& path, bool second) {
    // The callback holds the scene weakly: it does not keep the scene alive, and it checks the
    // token before it uses this.
    std::weak_ptr<void> life = lifeToken();
    auto done = std::make_shared<bool>(false);
    QuilloryNative::playVideo(
        path, second ? "2" : "0", [] { engine::log("点击到了。。。"); },
        [this, life, done, second](const std::string&) {
            engine::log("播放完毕啊");
            // The native side may report an end twice, or after the scene has gone.
            if (*done || life.expired())
                return;
            *done = true;
            if (second)
                openOverScene();
            else
                android_play(getVideoPath(movie2), true);
        });
}

void BSMScene::ios_play() {
    // A player already in place is kept, so a second call adds neither another video nor another
    // touch layer.
    if (videoPlayer)
        return;
    const engine::Size win = engine::Director::instance().getWinSize();
    auto player = engine::VideoView::create();
    player->setPosition(win.width / 2, win.height / 2);
    player->setAnchorPoint({0.5f, 0.5f});
    player->setContentSize(win);
    if (secondOnly()) {
        // Set before playback starts, so the end of this clip leaves the scene instead of starting
        // the second clip again.
        OnMoveie2 = true;
        player->setFileName(getVideoPath(movie2));
    } else {
        player->setFileName(getVideoPath(movie1));
    }
    player->setKeepAspectRatioEnabled(onPlatform("ios"));
    player->addEventListener([this](engine::VideoView*, engine::VideoView::Event e) { onVideoEvent(e); });
    player->setVisible(true);
    // The player is handed over to the scene's children, and videoPlayer is a plain pointer to it,
    // valid until onExit() removes it.
    videoPlayer = addChild(std::move(player), kVideoZOrder);
    videoPlayer->play();

    // The layer has the size of the window and is a child of the player, so it goes when the
    // player is removed; that is why onExit() clears view as well.
    auto layer = engine::Layer::create();
    layer->setContentSize(win);
    auto listener = std::make_shared<engine::TouchListener>();
    listener->capture = true;
    listener->swallow = false;
    listener->onBegan = [this](const engine::Touch&) {
        onTouch();
        return false;
    };
    layer->addTouchListener(std::move(listener));
    view = videoPlayer->addChild(std::move(layer), kTouchZOrder);
}

void BSMScene::onVideoEvent(engine::VideoView::Event event) {
    engine::log("eventType = " + std::to_string(static_cast<int>(event)));
    switch (event) {
        case engine::VideoView::Event::Completed:
            if (OnMoveie2)
                stopAndLeave();
            else
                Moveie2();
            break;
        case engine::VideoView::Event::Paused:
            // Our own pause for the background is not the player's: it resumes on return.
            if (ownPauses_ > 0) {
                // Each count stands for a pause requested by _onEnterBackground() whose event is
                // still to come. One switch to the background raises it from 0 to 1, and its event
                // brings it back to 0. Without the count, that event would end the scene during
                // the second clip.
                --ownPauses_;
                break;
            }
            // A pause that is not our own ends the second clip like a tap does, while the first
            // clip is set playing again.
            if (OnMoveie2)
                stopAndLeave();
            else if (videoPlayer)
                videoPlayer->play();
            break;
        default:
            break;
    }
}

void BSMScene::Moveie2() {
    if (!videoPlayer)
        return;
    videoPlayer->stop();
    videoPlayer->setFileName(getVideoPath(movie2));
    videoPlayer->play();
    // Until this line runs, an event or tap is still handled as belonging to the first clip.
    OnMoveie2 = true;
}

void BSMScene::onTouch() {
    engine::log("点击");
    // A tap during the first clip is only logged; it cannot be skipped this way.
    if (OnMoveie2)
        stopAndLeave();
}

void BSMScene::_onEnterBackground() {
    engine::log("切换到后台");
    if (!videoPlayer)
        return;
    // Counted before pause() is called, so that the event finds the count even if it arrives
    // during the call. A player that is not playing is not counted, since a count with no event to
    // match would swallow a later pause.
    if (videoPlayer->isPlaying())
        ++ownPauses_;
    videoPlayer->pause();
}

void BSMScene::_onEnterForeground() {
    engine::log("切换到钱台");
    if (videoPlayer)
        videoPlayer->play();
}

void BSMScene::stopAndLeave() {
    if (videoPlayer)
        videoPlayer->stop();
    openOverScene();
}

void BSMScene::openOverScene() {
    // A tap, a pause and the end may all ask; the next scene is made once.
    if (leaving_)
        return;
    // Stays set when the steps below fail, so a missing or unsuitable module is reported once and
    // this scene remains.
    leaving_ = true;
    auto* module = G().modules.require(overScene);
    // The cast matches the exact type: the module's value must be a SceneFactory, and a bare
    // lambda stored in the std::any gives null here.
    const auto* factory = module ? std::any_cast<SceneFactory>(module) : nullptr;
    if (!factory || !*factory) {
        engine::logError("BSMScene: 后续场景模块不是场景: " + overScene);
        return;
    }
    auto next = (*factory)();
    if (!next) {
        engine::logError("BSMScene: 后续场景没有生成: " + overScene);
        return;
    }
    engine::Director::instance().replaceScene(std::move(next));
}

void BSMScene::onExit() {
    engine::Scene::onExit();
    if (auto& bus = G().message)
        bus->removeMessageByTarget(this);
    if (videoPlayer) {
        videoPlayer->removeFromParent(true);
        // The other methods test this pointer for null, so clearing it makes a late call skip the
        // removed player.
        videoPlayer = nullptr;
        view = nullptr;
    }
}

}  // namespace core
