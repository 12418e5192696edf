/*
 * Lays out the game centre once, in the constructor, from the host's catalogue entry, and turns a
 * press of the big button into a request to the host. The scene keeps no state of the fetch
 * itself: it asks the host whether one is running and shows progress or failure in the status
 * label. Entering the scene only counts the visit and logs what the game left behind.
 */
#include "tools/demohost/GameCenterScene.h"

#include <filesystem>

#include "core/global/CoreGlobal.h"
#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "tools/demohost/DemoHost.h"

namespace demohost {
namespace {

constexpr engine::Size kButtonSize{620, 330};
constexpr engine::Vec2 kButtonCentre{512, 360};

}  // namespace

GameCenterScene::GameCenterScene(DemoHost& host) : host_(&host) {
    setName(kName);
    build();
}

void GameCenterScene::build() {
    const engine::Json game = host_->catalogueEntry();
    addChild(engine::LayerGradient::create({44, 62, 120, 255}, {96, 170, 220, 255}, {0, 1}));

    auto* title = addChild(engine::Label::create("游戏中心", "", 56));
    title->setPosition({512, 690});
    title->setTextColor({255, 255, 255, 255});
    auto* player = addChild(engine::Label::create("玩家: " + host_->settings().loginname, "", 26));
    player->setPosition({512, 628});
    player->setTextColor({220, 235, 255, 255});

    gameButton_ = addChild(engine::Button::create());
    gameButton_->setContentSize(kButtonSize);
    gameButton_->setPosition(kButtonCentre);
    gameButton_->setPressedActionEnabled(true);
    gameButton_->addChild(
        engine::LayerColor::create({255, 206, 84, 255}, kButtonSize.width, kButtonSize.height));
    // The inner plate is 596 by 306, so the offset of 12 leaves a border 12 wide on all four
    // sides.
    auto* inner = gameButton_->addChild(
        engine::LayerColor::create({255, 246, 214, 255}, kButtonSize.width - 24, kButtonSize.height - 24));
    inner->setPosition({12, 12});

    // The game's picture comes from the game's own folder, which is off the list while the host runs.
    const std::string icon = game.value("icon", std::string());
    const std::string iconPath = engine::FileUtils::instance().defaultRoot() + icon;
    // The test for an empty name is needed: without an icon the path is the root folder itself,
    // which can exist but is no picture.
    if (!icon.empty() && std::filesystem::exists(iconPath)) {
        auto* picture = gameButton_->addChild(engine::Sprite::create(iconPath));
        const auto size = picture->getContentSize();
        // Scales the picture to 270 high whatever its size, so one of 540 gets 0.5. The test
        // avoids a division by zero.
        if (size.height > 0)
            picture->setScale(270.f / size.height);
        picture->setPosition({135, kButtonSize.height / 2});
    }
    auto* name = gameButton_->addChild(
        engine::Label::create(game.value("title", std::string("英语单词卡片")), "", 48));
    name->setPosition({420, 195});
    name->setTextColor({120, 70, 20, 255});
    auto* hint = gameButton_->addChild(engine::Label::create("点击进入", "", 30));
    hint->setPosition({420, 120});
    hint->setTextColor({160, 110, 50, 255});
    gameButton_->addClickEventListener([this](engine::Widget*) { onGameButton(); });

    status_ = addChild(engine::Label::create("", "", 26));
    status_->setPosition({512, 130});
    status_->setTextColor({255, 255, 255, 255});

    // Only the text changes here; the host has its own handler for this message, which ends the
    // pending fetch so that the button can be pressed again.
    addMessage(core::CoreMesgType::checkFileError, "onCheckFileError",
               [this](const engine::Json&) { status_->setString("游戏下载失败，请再试一次"); });
}

void GameCenterScene::onEnter() {
    core::BaseScene::onEnter();
    const int visits = host_->noteCentreVisit();
    engine::log("demohost: game centre (visit " + std::to_string(visits) + "): " + DemoHost::gameStateLine());
    // On the first visit the game has not been played yet, so cleared globals would say nothing;
    // the check counts from the second visit on.
    if (visits > 1 && DemoHost::gameCleared())
        engine::log("demohost: the game's globals are cleared");
}

void GameCenterScene::onGameButton() {
    if (host_->downloading())
        return;
    engine::log("demohost: the word-card game's button");
    // Set before the request, because the answer can come from inside requestGame; set afterwards,
    // this text would cover a failure message.
    status_->setString("正在准备游戏…");
    host_->requestGame();
}

}  // namespace demohost
