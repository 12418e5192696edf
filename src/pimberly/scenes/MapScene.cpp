#include "pimberly/scenes/MapScene.h"

#include <algorithm>
#include <cmath>

#include "core/global/GlobalClient.h"
#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "core/util/GFuncs.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/global/PimMusic.h"
#include "pimberly/init.h"
#include "pimberly/scenes/PimMainScene.h"
#include "pimberly/view/PimButtons.h"
#include "pimberly/view/babytalk/BabyTalk.h"
#include "pimberly/view/mapnode/MapNode.h"
#include "pimberly/view/set/Set.h"

namespace pim {

namespace {

// The record refuses, as it loads, exactly the offsets past the map's whole width.
static_assert(PimPlayer::kLeastMapOffset == -double(MapNode::kMapWidth));

PimMusic* music() {
    return PimContext::exists() ? P().PimMusic.get() : nullptr;
}
PimPlayer* player() {
    return PimContext::exists() ? P().PimPlayer.get() : nullptr;
}

engine::Button* addButton(engine::Scene* scene, const char* image, engine::Vec2 centre,
                          std::function<void()> fn) {
    auto button = engine::Button::create(image);
    button->setPosition(centre);
    auto* b = scene->addChild(std::move(button), 1);
    PimButtons::addClick(b, std::move(fn));
    return b;
}

}  // namespace

MapScene::MapScene() {
    const float w = engine::Director::instance().getWinSize().width;

    auto scroll = engine::ScrollView::create();
    scroll->setContentSize({w, MapNode::kMapHeight});
    scroll->setPosition(0, 0);
    scroll->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    scroll->setBounceEnabled(false);
    scroll->setInnerContainerSize({MapNode::kMapWidth, MapNode::kMapHeight});
    scroll->setInnerContainerPosition({0, 0});
    scroll_ = addChild(std::move(scroll), 0);
    mapNode_ = scroll_->addChild(std::make_unique<MapNode>());
    mapNode_->setPScroll(scroll_);
    mapNode_->setPosition(0, 0);

    book_ = addButton(this, "image/icon_book.png", {w - 90, 668}, [this] { toBook(); });
    if (!core::G().IS_QUILLORY_PLAT)
        set_ = addButton(this, "image/set/set.png", {100, 699}, [this] { showSettings(); });
    else
        back_ = addButton(this, "image/backquillory.png", {120, 668}, [this] { backToHost(); });

    // Stepped on the map node, which the director steps after the scroll view: the backgrounds
    // then follow the content's place in this frame, not the last one, even while it glides.
    mapNode_->scheduleUpdate([this](float dt) { updataFrame(dt); });
}

MapScene::~MapScene() {
    dispose();
}

void MapScene::onEnter() {
    core::BaseScene::onEnter();
    if (auto* m = music())
        m->playBgMusic("music/mapmusic.mp3");
    PimPlayer* p = player();
    // Saved before the bubble shows, so the guide shows once even if the game closes under it.
    if (p && !p->OnFirst) {
        p->OnFirst = true;
        p->saveValues();
        if (auto* m = music())
            m->playEffect("music/dialogue_start.mp3", false);
        if (auto& funcs = core::G().GFuncs)
            funcs->showWin(std::make_unique<BabyTalk>(kGuideForm));
    }
    // As stored, without a range check: the first drag brings it back into range. Only an offset
    // past the map's whole width (which the record refuses when it loads) is held at that width.
    const double stored = p && std::isfinite(p->mapNodePosX) ? p->mapNodePosX : 0.0;
    const auto offset = static_cast<float>(std::clamp(stored, -double(MapNode::kMapWidth), 0.0));
    engine::logInfo("MapScene: offset " + std::to_string(static_cast<int>(offset)));
    scroll_->setInnerContainerPosition({offset, 0});
}

void MapScene::onExit() {
    // After the host clean-up there is no record any more, and nothing is stored.
    if (PimPlayer* p = player()) {
        p->mapNodePosX = scroll_->getInnerContainerPosition().x;
        engine::logInfo("MapScene: offset " + std::to_string(static_cast<int>(p->mapNodePosX)) + " kept");
        p->saveValues();
    }
    mapNode_->unscheduleUpdate();
    if (auto* m = music())
        m->stopSounds();
    core::BaseScene::onExit();
    dispose();
}

void MapScene::updataFrame(float dt) {
    if (mapNode_)
        mapNode_->onEveryFrame(dt);
}

void MapScene::dispose() {
    if (auto& bus = core::G().message)
        bus->removeMessageByTarget(this);
}

void MapScene::toBook() {
    engine::Director::instance().replaceScene(std::make_unique<PimMainScene>());
}

void MapScene::showSettings() {
    if (auto& funcs = core::G().GFuncs)
        funcs->showWin(std::make_unique<Set>());
}

void MapScene::backToHost() {
    if (auto* m = music())
        m->stopMusic();
    dispose();
    // The host's scene replaces the map at the next frame, after the clean-up below.
    if (auto& client = core::G().GlobalClient)
        client->backToGameCenter();
    else
        engine::logError("MapScene: no GlobalClient; the host is not told that the game ends");
    cleanPimFrame();
}

}  // namespace pim
