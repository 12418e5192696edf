/*
 * Runs a short-lived panel through growing, waiting and flying off, each stage an action on bg_
 * that ends by starting the next. The timer and a touch both lead to close, whose flight ends in
 * finish. finished_ is shared by finish and cleanup, so whichever comes first takes the core
 * folder off the search paths and the other does nothing.
 */
#include "core/view/tip/QYFloatTip.h"

#include "core/global/CoreGlobal.h"
#include "core/global/GlobalClient.h"
#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace core {
namespace {

constexpr engine::Size kPanelSize{566, 356};
constexpr engine::Rect kPanelInsets{40, 54, 40, 2};
constexpr engine::Color3B kInfoColor{120, 120, 120};

// A value that is not a string is shown as its JSON text, so 42 appears as "42"; a missing info,
// or a cfg that is no object, is logged and gives an empty text.
std::string infoText(const engine::Json& cfg) {
    if (cfg.is_object()) {
        auto it = cfg.find("info");
        if (it != cfg.end())
            return it->is_string() ? it->get<std::string>() : it->dump();
    }
    engine::logError("QYFloatTip: 没有 info 文本");
    return {};
}

}  // namespace

QYFloatTip::QYFloatTip(engine::Json cfg) : cfg_(std::move(cfg)) {
    setName("msgDialog");
    if (auto& gc = G().GlobalClient) {
        gc->addCorePath(kCoreFolder);
        gc->addCorePathToSearch();
    }
    const engine::Size win = engine::Director::instance().getWinSize();

    bg_ = addChild(engine::Scale9Sprite::create("ui00_all_promptB.png", kPanelInsets));
    bg_->setContentSize(kPanelSize);
    bg_->setAnchorPoint({0.5f, 0.5f});
    bg_->setPosition(win.width / 2, win.height / 2);

    auto* title = bg_->addChild(engine::Sprite::create("ui00_all_promptB1.png"));
    title->setPosition(283, 268);

    // Reads cfg_, as the parameter was already moved from. The 500 × 200 box centred on (283, 98)
    // spans y from -2 to 198, so its top-aligned text begins below the title at 268.
    info_ = bg_->addChild(engine::Label::create(infoText(cfg_), "", 30, {500, 200},
                                                engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP));
    info_->setColor(kInfoColor);
    info_->setAnchorPoint({0.5f, 0.5f});
    info_->setPosition(283, 98);

    bg_->setScale(0.2f);
    _gotoclose();

    auto* touchLayer = addChild(engine::Layer::create());
    touchLayer->setContentSize(win);
    auto listener = std::make_shared<engine::TouchListener>();
    // The touch is not claimed: it closes this tip and goes on to whatever lies beneath.
    listener->onBegan = [this](const engine::Touch&) {
        engine::log("QYFloatTip: 点击关闭");
        close();
        return false;
    };
    touchLayer->addTouchListener(std::move(listener));
}

void QYFloatTip::_gotoclose() {
    bg_->runAction(engine::Sequence::create(engine::ScaleTo::create(kGrowTime, 1),
                                            engine::DelayTime::create(kStillTime),
                                            engine::CallFunc::create([this] { close(); })));
}

void QYFloatTip::close() {
    if (finished_)
        return;
    // Drops the waiting sequence, or a flight already under way together with its finish. A touch
    // halfway through a flight, 250 up, starts another full 500 from there, so the panel ends at
    // 750 and the tip goes 0.2 s after that touch.
    bg_->stopAllActions();
    bg_->runAction(engine::Sequence::create(engine::MoveBy::create(kFlyTime, {0, kFlyHeight}),
                                            engine::CallFunc::create([this] { finish(); })));
}

void QYFloatTip::cleanup() {
    engine::Node::cleanup();
    // Gone with its scene before its flight ended: the folder still comes off the list.
    if (finished_)
        return;
    finished_ = true;
    if (auto& gc = G().GlobalClient)
        gc->removeCorePathFromSearch();
}

void QYFloatTip::finish() {
    if (finished_)
        return;
    // Set before the removal below, so a cleanup set off by it returns early.
    finished_ = true;
    if (auto& gc = G().GlobalClient)
        gc->removeCorePathFromSearch();
    if (getParent())
        removeFromParent(true);
    // Removal may destroy the tip, so only globals are used from here on. A tip that ends through
    // cleanup instead sends no such message.
    if (auto& bus = G().message)
        bus->sendMessage(MessageManager::msg(CoreMesgType::closeCoreQYFloatTip));
}

}  // namespace core
