/*
 * Plays the opening clips and then replaces itself with the title screen. Normally the logo clip
 * comes first and the start clip second; in host mode the start clip plays alone. OnMoveie2_ marks
 * the last clip: until it is set, a finished clip leads to the next one, and afterwards the clip's
 * end, a touch or a pause from elsewhere leads to toTitle. Bus messages pause and resume the video
 * with the app, and ownPauses_ keeps those pauses from being taken for a skip.
 */
#include "pimberly/scenes/PimMovie.h"

#include "core/global/CoreGlobal.h"
#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "pimberly/scenes/MainScenes.h"

namespace pim {

namespace {

bool isIos() {
    return engine::Device::instance().platformName() == "ios";
}

}  // namespace

PimMovie::PimMovie() {
    setName(kName);
    addChild(engine::LayerColor::create({255, 255, 255, 255}));
    // Tied to the scene's life as well, so a scene dropped without an exit is never called.
    if (auto& bus = core::G().message) {
        // Subscribed before any video exists, which is why both handlers test videoPlayer_. onExit
        // removes the subscriptions, and onEnter does not renew them.
        bus->addMessage(
            this, core::CoreMesgType::onEnterBackground, "_onEnterBackground",
            [this](const engine::Json&) { _onEnterBackground(); }, lifeToken());
        bus->addMessage(
            this, core::CoreMesgType::onEnterForeground, "_onEnterForeground",
            [this](const engine::Json&) { _onEnterForeground(); }, lifeToken());
    }
}

std::string PimMovie::getMP4FileName(const std::string& name) {
    // Host mode and iOS get the resolved full path; elsewhere "a.mp4" becomes "res/a.mp4".
    if (core::G().IS_QUILLORY_PLAT || isIos())
        return engine::FileUtils::instance().fullPathForFilename(name);
    return "res/" + name;
}

void PimMovie::onEnter() {
    engine::Scene::onEnter();
    const engine::Size win = engine::Director::instance().getWinSize();

    auto video = engine::VideoView::create();
    video->setAnchorPoint({0.5f, 0.5f});
    video->setPosition(win.width / 2, win.height / 2);
    video->setContentSize(win);
    if (core::G().IS_QUILLORY_PLAT) {
        // There is no logo clip here, so the flag is set at once and the first completed event
        // goes to the title instead of starting the clip again.
        OnMoveie2_ = true;
        video->setFileName(getMP4FileName(kStartClip));
    } else {
        video->setFileName(getMP4FileName(kLogoClip));
    }
    video->setKeepAspectRatioEnabled(isIos());
    video->addEventListener([this](engine::VideoView*, engine::VideoView::Event e) { onVideoEvent(e); });
    video->setVisible(true);
    videoPlayer_ = addChild(std::move(video), kVideoZOrder);
    videoPlayer_->play();

    if (isIos()) {
        auto view = engine::Layer::create();
        view->setContentSize(win);
        auto listener = std::make_shared<engine::TouchListener>();
        listener->onBegan = [this](const engine::Touch& t) {
            onTouch("began", t.location.x, t.location.y);
            // The began event is all that is needed, so the touch is not claimed and no later
            // events are asked for.
            return false;
        };
        view->addTouchListener(std::move(listener));
        view_ = videoPlayer_->addChild(std::move(view), kTouchZOrder);
        // Must follow the assignment of view_, since setTouchFlags returns at once without it.
        setTouchFlags();
    }
}

void PimMovie::onExit() {
    if (auto& bus = core::G().message)
        bus->removeMessageByTarget(this);
    if (videoPlayer_) {
        videoPlayer_->removeFromParent();
        videoPlayer_ = nullptr;
        // The touch layer is a child of the video and goes with it, so both pointers are cleared
        // together.
        view_ = nullptr;
    }
    engine::Scene::onExit();
}

void PimMovie::onVideoEvent(engine::VideoView::Event event) {
    const int type = static_cast<int>(event);
    engine::log("eventType = " + std::to_string(type));
    switch (event) {
        case engine::VideoView::Event::Completed:
            if (!OnMoveie2_)
                Moveie2();
            else
                toTitle();
            break;
        case engine::VideoView::Event::Paused:
            // A pause made by _onEnterBackground is used up here: the count goes from 1 to 0 and
            // nothing else happens. Any other pause restarts playback during the logo clip, but
            // counts as a skip during the start clip.
            if (ownPauses_ > 0) {
                --ownPauses_;
                break;
            }
            if (!OnMoveie2_) {
                if (videoPlayer_)
                    videoPlayer_->play();
            } else {
                toTitle();
            }
            break;
        case engine::VideoView::Event::Playing:
        case engine::VideoView::Event::Stopped:
            break;
    }
}

void PimMovie::Moveie2() {
    setTouchFlags();
    if (videoPlayer_) {
        videoPlayer_->setFileName(getMP4FileName(kStartClip));
        videoPlayer_->play();
    }
    // From here on a touch or a foreign pause ends the intro.
    OnMoveie2_ = true;
    if (view_)
        view_->setLocalZOrder(kTouchZOrder);
}

void PimMovie::onTouch(const std::string& event, float x, float y) {
    engine::log("点击－－－onTouch");
    if (!OnMoveie2_)
        return;
    toTitle();
}

void PimMovie::_onEnterBackground() {
    engine::log("切换到后台");
    if (videoPlayer_) {
        // Only a playing view answers a pause with a paused event.
        if (videoPlayer_->isPlaying())
            ++ownPauses_;
        // The count is raised before this call, so a paused event sent from within it is already
        // recognised as our own.
        videoPlayer_->pause();
    }
}

void PimMovie::_onEnterForeground() {
    engine::log("切换到钱台");
    if (videoPlayer_) {
        videoPlayer_->setVisible(true);
        videoPlayer_->play();
    }
}

void PimMovie::setTouchFlags() {
    if (!view_)
        return;
    for (const auto& l : view_->touchListeners()) {
        l->capture = true;
        // Touches are passed on to whatever else listens for them.
        l->swallow = false;
    }
}

void PimMovie::toTitle() {
    // Several endings may arrive in one frame (a touch and the clip's end); one title is enough.
    if (leaving_)
        return;
    // Set before stop(), so an event raised by stopping cannot start a second change of scene.
    leaving_ = true;
    if (videoPlayer_)
        videoPlayer_->stop();
    engine::Director::instance().replaceScene(std::make_unique<MainScenes>());
}

}  // namespace pim
