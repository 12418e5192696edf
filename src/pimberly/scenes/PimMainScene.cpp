/*
 * Joins a ring of house previews, a full-screen background and a fan of cards so that the last two
 * follow the ring. Both arrows and the ring's own callback end in changeBgPic, which reads the
 * centre seat, rebuilds background and fan, and notes the shown house in mainMapNum_. The
 * constructor creates the ring and the panel first, then fills the ring, then centres a house.
 * learn and home both replace the scene and share leaving_, so the first accepted press decides
 * where the child goes.
 */
#include "pimberly/scenes/PimMainScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/config/AssetNames.h"
#include "pimberly/config/ContentTables.h"
#include "pimberly/entity/Card.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/global/PimMusic.h"
#include "pimberly/scenes/MapScene.h"
#include "pimberly/scenes/StudayScene.h"
#include "pimberly/view/PimButtons.h"
#include "pimberly/view/uiroundview/CardScrollView.h"
#include "pimberly/view/uiroundview/UIRoundView.h"

namespace pim {

namespace {

engine::Size screen() {
    return engine::Director::instance().getWinSize();
}

// The parent takes ownership of the button; the returned pointer is borrowed and must not be used
// once the button has left its parent.
engine::Button* addButton(engine::Node* parent, const std::string& image, engine::Vec2 at,
                          engine::Vec2 anchor, std::function<void()> fn) {
    auto button = engine::Button::create(image);
    button->setAnchorPoint(anchor);
    button->setPosition(at);
    auto* b = parent->addChild(std::move(button), 1);
    PimButtons::addClick(b, std::move(fn));
    return b;
}

engine::Sprite* addSprite(engine::Node* parent, const std::string& image, engine::Vec2 at,
                          engine::Vec2 anchor = {0.5f, 0.5f}) {
    auto sprite = engine::Sprite::create(image);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    return parent->addChild(std::move(sprite));
}

}  // namespace

PimMainScene::PimMainScene() {
    const float w = screen().width;
    // Above the top frame, which reaches under its corner.
    home_ = addButton(this, "image/Lumo_UI1_home.png", {w - 70, 718}, {0.5f, 0.5f}, [this] { home(); });
    // addButton adds at order 1, which the top frame uses as well, so the button is raised by one.
    home_->setLocalZOrder(2);
    buildTop(w);
    buildPanel(w);
    topInit();
    // The previews must be in the ring before a tag can be centred, and panel_ must exist before
    // changeBgPic, because showCards hangs the fan on it. mainMapNum_ starts at 0, which is no
    // house number, so the first house is not mistaken for one already shown.
    round_->setMainPosByTag(kFirstHouse);
    changeBgPic();
}

PimMainScene::~PimMainScene() {
    dispose();
}

void PimMainScene::buildTop(float w) {
    auto frame = engine::Sprite::create("image/Lumo_UI1_frameBG1.png");
    frame->setPosition(w / 2, kFrameY);
    frame_ = addChild(std::move(frame), 1);
    const engine::Size fs = frame_->getContentSize();

    addSprite(frame_, "image/Lumo_UI1_frameBG1_3.png", {0.2f * fs.width + 5, 0.6f * fs.height});
    addSprite(frame_, "image/Lumo_UI1_frameBG1_3.png", {0.8f * fs.width - 10, 0.6f * fs.height});
    addSprite(frame_, "image/Lumo_UI1_frameBG1_1.png", {fs.width / 2, 0.62f * fs.height});

    // The frame's area in screen coordinates, as corner plus size, worked out from its centre at
    // (w / 2, kFrameY). The ring's position below is relative to the frame instead: a frame of 900
    // by 120 puts the 818 by 100 strip at (41, 10).
    const engine::Rect onScreen(w / 2 - fs.width / 2, kFrameY - fs.height / 2, fs.width, fs.height);
    auto ring = std::make_unique<UIRoundView>(
        UIRoundView::Config{.size = kRingClip, .rect = onScreen, .callback = [this] { changeBgPic(); }});
    // At the frame's origin when the frame is the strip's size; a larger frame keeps it centred.
    ring->setPosition(std::max(0.f, (fs.width - kRingClip.width) / 2),
                      std::max(0.f, (fs.height - kRingClip.height) / 2));
    round_ = frame_->addChild(std::move(ring));

    // The anchors are the top left and top right corners, so each arrow's outer edge stands 50
    // units outside the frame.
    left_ = addButton(frame_, "image/Lumo_UI1_frameBG1_2.png", {-50, 90}, {0, 1}, [this] { leftArrow(); });
    right_ = addButton(frame_, "image/Lumo_UI1_frameBG1_4.png", {fs.width + 50, 90}, {1, 1},
                       [this] { rightArrow(); });
}

void PimMainScene::buildPanel(float w) {
    // The 10 by 10 patch at (80, 80) is the part that stretches; the corners of the picture keep
    // their size when the panel grows to kPanelSize.
    auto panel = engine::Scale9Sprite::create("image/Lumo_UI1_frameBG2.png", engine::Rect(80, 80, 10, 10));
    panel->setPreferredSize(kPanelSize);
    panel->setPosition(w / 2, kPanelY);
    panel_ = addChild(std::move(panel));

    auto strip = engine::Sprite::create("image/Lumo_learnbtn.png");
    const float stripHeight = strip->getContentSize().height;
    strip->setAnchorPoint({0.5f, 0});
    strip->setPosition(kPanelSize.width / 2, 51 - stripHeight);  // its top edge at 51
    panel_->addChild(std::move(strip));

    learn_ = addButton(panel_, "image/common/Lumo_UI1_icon_s1.png", {kPanelSize.width / 2, -20}, {0.5f, 0},
                       [this] { learn(); });
    // A child of the button, so it grows with the press; 40 above the button's anchor.
    addSprite(learn_, "image/Lumo_UI1_icon_s2.png", {learn_->getContentSize().width / 2, 40});
}

void PimMainScene::topInit() {
    // The tag carries the house number: setMainPosByTag takes it and findTagByMainHose gives it
    // back, so changeBgPic can use the result directly as a house. Nothing is cleared first, so
    // calling this again would add a second set of previews.
    for (int house = 1; house <= kHouseCount; ++house) {
        auto preview = engine::Sprite::create(AssetNames::previewImage(house));
        preview->setTag(house);
        round_->addItem(std::move(preview));
    }
}

void PimMainScene::changeBgPic() {
    const std::optional<int> n = round_ ? round_->findTagByMainHose() : std::nullopt;
    // With no preview in the centre, or a tag outside the houses, the book keeps what it shows and
    // no asset name is made from a bad number.
    if (!n || *n < 1 || *n > kHouseCount) {
        engine::logError("PimMainScene: no house in the centre of the ring");
        return;
    }
    // An arrow press and the ring's callback may both report the same house; without this test the
    // fan would be torn down and built again each time.
    if (*n == mainMapNum_)
        return;
    showBackground(*n);
    showCards(*n, screen().width);
    mainMapNum_ = *n;
    engine::logInfo("PimMainScene: house " + std::to_string(*n));
}

// The axes are scaled independently, so the picture's proportions may change. A 1000 by 900
// picture on a 1200 by 768 screen gives (1.2, 1): the width is stretched, while the height is
// already enough and simply overhangs.
engine::Vec2 PimMainScene::backgroundScale(engine::Size screen, engine::Size picture) {
    // A missing picture has no size: nothing to stretch.
    const float sx = picture.width > 0 ? std::max(1.f, screen.width / picture.width) : 1.f;
    const float sy = picture.height > 0 ? std::max(1.f, screen.height / picture.height) : 1.f;
    return {sx, sy};
}

void PimMainScene::showBackground(int house) {
    if (bg_)
        bg_->removeFromParent();
    const engine::Size win = screen();
    auto bg = engine::Sprite::create(AssetNames::sceneImage(house));
    bg->setPosition(win.width / 2, win.height / 2);
    const engine::Vec2 scale = backgroundScale(win, bg->getContentSize());
    bg->setScale(scale.x, scale.y);
    bg_ = addChild(std::move(bg), kBackgroundZ);
}

void PimMainScene::showCards(int house, float w) {
    releaseCards();
    // The rect is given as left, bottom, right and top edges, unlike the ring's corner plus size.
    // On a screen 1136 wide it is 88, 74, 1048 and 574.
    auto fan = std::make_unique<CardScrollView>(
        CardScrollView::Config{.size = kPanelSize,
                               .rect = {w / 2 - kPanelSize.width / 2, kPanelY - kPanelSize.height / 2,
                                        w / 2 + kPanelSize.width / 2, kPanelY + kPanelSize.height / 2},
                               .num = house,
                               .callback = {}});  // a tap on a card does nothing in the book
    fan->setPosition(0, 0);
    cards_ = panel_->addChild(std::move(fan));
    cards_->enterStep();
}

void PimMainScene::releaseCards() {
    if (!cards_)
        return;
    // The fan's centre card holds its animation file; the book lets it go with the fan.
    for (Card* card : cards_->cards()) {
        // Cards without a running animation have nothing to let go and are skipped.
        if (card->isAnimated())
            card->exitStep();
    }
    // The panel owns the fan, so the cards must have done their exit step before this line. cards_
    // is then cleared, so that later callers find no fan rather than a dangling pointer.
    cards_->removeFromParent();
    cards_ = nullptr;
}

void PimMainScene::leftArrow() {
    // Left turns the ring by +1 and right by -1. The change step follows at once and takes
    // whichever house is in the centre by then.
    round_->scroll(1);
    changeBgPic();
}

void PimMainScene::rightArrow() {
    round_->scroll(-1);
    changeBgPic();
}

void PimMainScene::learn() {
    if (leaving_)
        return;
    // The house of the cards on show: after a ring drag cut short the ring may have turned
    // without the cards following, and the study must open on the card the child sees.
    const int house = cards_ ? cards_->getNum() : 0;
    // A missing fan yields 0 for both numbers, which the range test below turns away.
    const int card = cards_ ? cards_->findCardByMainCard(CardScrollView::kCentreSeat) : 0;
    if (house < 1 || house > kHouseCount || card < 1 || card > kCardsPerHouse) {
        engine::logError("PimMainScene: no card in the centre to learn");
        return;
    }
    // Set after the check, so a refused press leaves both learn and home usable.
    leaving_ = true;
    engine::logInfo("PimMainScene: learn house " + std::to_string(house) + " card " + std::to_string(card));
    engine::Director::instance().replaceScene(std::make_unique<StudayScene>(
        StudayScene::Config{.mark = house, .card = card, .choose = 2, .comeSceneName = {}}));
}

void PimMainScene::home() {
    if (leaving_)
        return;
    // The running scene stays until the next frame, so further presses can still arrive; the flag
    // stops those on the learn button too.
    leaving_ = true;
    engine::Director::instance().replaceScene(std::make_unique<MapScene>());
}

void PimMainScene::onEnter() {
    core::BaseScene::onEnter();
    // Names no track, but asks the player to go on with the one it has.
    if (PimContext::exists() && P().PimMusic)
        P().PimMusic->resumeMusic();
}

void PimMainScene::onExit() {
    core::BaseScene::onExit();
    dispose();
    // The same card clean-up as in releaseCards, but the fan stays on the panel and goes when the
    // scene does.
    if (cards_) {
        for (Card* card : cards_->cards()) {
            if (card->isAnimated())
                card->exitStep();
        }
    }
}

// Runs from onExit and again from the destructor, which covers a scene that was never entered. The
// bus itself may already be gone by then.
void PimMainScene::dispose() {
    if (auto& bus = core::G().message)
        bus->removeMessageByTarget(this);
}

}  // namespace pim
