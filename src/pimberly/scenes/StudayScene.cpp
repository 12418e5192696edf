/*
 * Builds the three panels of a house once and from then on only moves them. A mode request from a
 * panel, the back button or the constructor goes through changeStudyMode, which cancels any switch
 * still due and hands over to slideIn or backToChoose. Both start the leaving slide at once, note
 * the new mode in onChose_ and leave the arriving half to a delayed call whose handle is kept in
 * pending_. Those calls are dropped on the next switch, on exit and in the destructor. The scene
 * owns panels and buttons as children; the pointers kept here are for access only.
 */
#include "pimberly/scenes/StudayScene.h"

#include <memory>

#include "core/effect/ButtonEffect.h"
#include "core/global/Globals.h"
#include "core/util/GFuncs.h"
#include "engine/action/MoveBy.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/config/AssetNames.h"
#include "pimberly/config/ContentTables.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/global/PimMusic.h"
#include "pimberly/scenes/MapScene.h"
#include "pimberly/scenes/PimMainScene.h"
#include "pimberly/view/babytalk/BabyTalk.h"
#include "pimberly/view/studaynode/ChoseStuday.h"
#include "pimberly/view/studaynode/StudayNode.h"
#include "pimberly/view/studaynode/TestNode.h"

namespace pim {

namespace {

engine::Size screen() {
    return engine::Director::instance().getWinSize();
}

// Null when the context holds no music object, so each caller tests the pointer before use.
PimMusic* music() {
    return P().PimMusic.get();
}

}  // namespace

// A card outside 1 to kCardsPerHouse becomes 1, which keeps card_ valid as the fallback in
// slideIn. A bad mark is only logged and stays as given, so onEnter checks the range again. initUI
// has to run before changeStudyMode, because a switch moves the panels and the back button that
// initUI creates.
StudayScene::StudayScene(Config cfg)
    : mark_(cfg.mark), card_(cfg.card), choose_(cfg.choose), comeSceneName_(std::move(cfg.comeSceneName)) {
    if (mark_ < 1 || mark_ > kHouseCount)
        engine::logError("StudayScene: 没有这个房子 " + std::to_string(mark_));
    if (card_ < 1 || card_ > kCardsPerHouse) {
        engine::logError("StudayScene: 没有这张卡片 " + std::to_string(card_) + "，从第1张开始");
        card_ = 1;
    }
    initUI();
    if (choose_)
        changeStudyMode(*choose_, card_);
}

StudayScene::~StudayScene() {
    // Without a Director there is no scheduler left to ask. Otherwise this covers a scene
    // destroyed without onExit, such as one built with `choose` set and never entered.
    if (!engine::Director::installed())
        return;
    for (auto h : pending_)
        engine::Director::instance().getScheduler().unschedule(h);
}

engine::Button* StudayScene::addButton(const char* image, engine::Vec2 at, void (StudayScene::*onClick)()) {
    auto button = engine::Button::create(image);
    button->setPosition(at);
    engine::Button* b = addChild(std::move(button));
    // Wrapped once so that both paths run the same member function; without a ButtonEffect the
    // button still works through a plain listener.
    auto run = [this, onClick] { (this->*onClick)(); };
    if (auto* effect = core::G().ButtonEffect.get()) {
        effect->addClickEffect(b, run);
    } else {
        b->addClickEventListener([run](engine::Widget*) { run(); });
    }
    return b;
}

void StudayScene::initUI() {
    const engine::Size win = screen();
    auto bg = engine::Sprite::create(AssetNames::sceneImage(mark_));
    bg->setPosition(win.width / 2, win.height / 2);
    const engine::Size image = bg->getContentSize();
    // Only a window wider than the image stretches it, each axis on its own: a 1024x768 image in a
    // 1366x768 window gets about 1.33 by 1. The size test keeps zero from becoming a divisor.
    if (image.width > 0 && image.height > 0 && win.width > image.width) {
        bg->setScale(win.width / image.width, win.height / image.height);
    }
    addChild(std::move(bg));

    back_ = addButton("image/word/ui2_H.png", {102, 699}, &StudayScene::onBack);
    back_->setVisible(false);
    home_ = addButton("image/Lumo_UI1_home.png", {win.width - 80, win.height - 70}, &StudayScene::toMap);
    book_ = addButton("image/tujianicon.png", {win.width - 220, win.height - 70}, &StudayScene::toBook);

    auto callback = [this](int mode, int cardIndex) { setChooseValue(mode, cardIndex); };
    // With the anchor at the bottom middle, x = -w/2 hides a panel of up to one window width.
    auto offLeft = [&](engine::Node* panel) {
        panel->setAnchorPoint({0.5f, 0});
        panel->setPosition(-win.width / 2, 0);
    };
    test_ = addChild(
        std::make_unique<TestNode>(TestNode::Config{.mark = mark_, .card = card_, .callback = callback}));
    offLeft(test_);
    study_ = addChild(
        std::make_unique<StudayNode>(StudayNode::Config{.mark = mark_, .card = card_, .callback = callback}));
    offLeft(study_);
    chose_ =
        addChild(std::make_unique<ChoseStuday>(ChoseStuday::Config{.mark = mark_, .callback = callback}));
    chose_->setAnchorPoint({0.5f, 0});
    chose_->setPosition(win.width / 2, 80);
    // Indexed by mode number, so the order here must follow kTestMode, kStudyMode, kChooseMode.
    stuNode_ = {nullptr, test_, study_, chose_};
}

engine::Node* StudayScene::getPanel(int mode) const {
    return mode >= 1 && mode <= 3 ? stuNode_[static_cast<size_t>(mode)] : nullptr;
}

void StudayScene::onEnter() {
    BaseScene::onEnter();
    if (comeSceneName_ == "MapScene" && mark_ >= 1 && mark_ <= kHouseCount) {
        if (auto* m = music())
            m->playEffect(AssetNames::houseGreeting(mark_), false);
    }
}

void StudayScene::setChooseValue(int num, int num2) {
    changeStudyMode(num, num2);
}

void StudayScene::after(float delay, std::function<void()> fn) {
    // The call tests the life token first and does nothing once the scene is gone. Handles of
    // calls that have run stay in pending_ until the next cancelPending, which is why
    // pendingSwitches asks the scheduler about each one instead of taking the list's size.
    auto life = lifeToken();
    pending_.push_back(engine::Director::instance().getScheduler().scheduleOnce(
        [life, fn = std::move(fn)] {
            if (!life.expired())
                fn();
        },
        delay));
}

size_t StudayScene::pendingSwitches() const {
    size_t n = 0;
    for (auto h : pending_)
        n += engine::Director::instance().getScheduler().isScheduled(h);
    return n;
}

// Sounds stop before the mode is looked at, so even a request that switches nothing silences them.
// A number outside 1 to 3 does no more than that and leaves a due switch in place.
void StudayScene::changeStudyMode(int num, int num2) {
    engine::log("···num,num2 = " + std::to_string(num) + " " + std::to_string(num2));
    if (auto* m = music())
        m->stopSounds();
    // The result lets touches through to the back button, so its close may ask for the choose
    // panel once it is back: nothing is left to switch, and it must not slide away again.
    if (num == kChooseMode && onChose_ == kChooseMode)
        return;
    // A switch still due would undo this one.
    if (num >= kTestMode && num <= kChooseMode)
        cancelPending();
    switch (num) {
        case kTestMode:
        case kStudyMode:
            slideIn(num, num2);
            break;
        case kChooseMode:
            backToChoose();
            break;
        default:
            break;
    }
}

// The choose panel leaves to the left while the test or study panel comes in from the right:
//   0     choose panel slides to (-w/2, 80) in 0.3 s; back button shows; music pauses
//   0.08  the panel is put at (w, 0), started, its voice plays, and it slides to (w/2, 0) in 0.3 s;
//         on its first visit the guide bubble shows
void StudayScene::slideIn(int mode, int cardIndex) {
    // Test mode ignores the card. In study mode the default 0 of changeStudyMode is out of range
    // too, so it starts from card_.
    if (mode == kStudyMode && (cardIndex < 1 || cardIndex > kCardsPerHouse)) {
        engine::logError("StudayScene: 没有这张卡片 " + std::to_string(cardIndex) + "，从第" +
                         std::to_string(card_) + "张开始");
        cardIndex = card_;
    }
    const engine::Size win = screen();
    chose_->stopAllActions();
    chose_->runAction(engine::MoveTo::create(kSlideTime, {-win.width / 2, 80}));
    // Set now and not on arrival, so a back press within the 0.08 s already knows which panel to
    // send away.
    onChose_ = mode;
    back_->setVisible(true);
    if (auto* m = music())
        m->pauseMusic();

    after(kSwitchDelay, [this, mode, cardIndex, win] {
        engine::Node* panel = stuNode_[static_cast<size_t>(mode)];
        // A leaving slide from an earlier switch may still be running and would pull the panel off
        // its new course.
        panel->stopAllActions();
        panel->setPosition(win.width, 0);
        const bool test = mode == kTestMode;
        if (test) {
            test_->forNextLAction(0);
        } else {
            study_->toStudayNum(cardIndex);
        }
        if (auto* m = music())
            m->playEffect(test ? "music/dialogue_test.mp3" : "music/dialogue_study.mp3", false);
        panel->runAction(engine::MoveTo::create(kSlideTime, {win.width / 2, 0}));
        PimPlayer* player = P().PimPlayer.get();
        if (!player)
            return;
        // True means the guide has had its turn. The reference writes into the player's own field,
        // and saving before the bubble opens makes later visits return here.
        bool& first = test ? player->FirstTest : player->FirstStuday;
        if (first)
            return;
        first = true;
        player->saveValues();
        if (auto* funcs = core::G().GFuncs.get())
            funcs->showWin(std::make_unique<BabyTalk>(test ? 2 : 1));
    });
}

// The panel on screen leaves to the right while the choose panel comes back from the left:
//   0     the test's timers stop; back button hides; the panel slides to (1.5 w, 0) in 0.3 s;
//         music resumes
//   0.08  the choose panel is put at (-w/2, 80) and slides to (w/2, 80) in 0.3 s
void StudayScene::backToChoose() {
    const engine::Size win = screen();
    if (onChose_ == kTestMode)
        test_->closeScheduler();
    back_->setVisible(false);
    // changeStudyMode has already returned if the choose panel was showing, so onChose_ is the
    // test or study mode here and the slot holds a panel.
    engine::Node* shown = stuNode_[static_cast<size_t>(onChose_)];
    shown->stopAllActions();
    shown->runAction(engine::MoveTo::create(kSlideTime, {1.5f * win.width, 0}));
    onChose_ = kChooseMode;
    if (auto* m = music())
        m->resumeMusic();

    after(kSwitchDelay, [this, win] {
        // The choose panel may still be on its way out: sent off at 0 s and called back at 0.1 s,
        // its old slide would last until 0.3 s, past this call at 0.18 s.
        chose_->stopAllActions();
        chose_->setPosition(-win.width / 2, 80);
        chose_->runAction(engine::MoveTo::create(kSlideTime, {win.width / 2, 80}));
    });
}

void StudayScene::onBack() {
    if (study_ && study_->canmove)
        return;  // a learnt card is on its way to the book
    changeStudyMode(kChooseMode);
}

void StudayScene::toMap() {
    engine::Director::instance().replaceScene(std::make_unique<MapScene>());
}

void StudayScene::toBook() {
    engine::Director::instance().replaceScene(std::make_unique<PimMainScene>());
}

void StudayScene::dispose() {
    _removeAllMessage();
}

void StudayScene::cancelPending() {
    for (auto h : pending_)
        engine::Director::instance().getScheduler().unschedule(h);
    pending_.clear();
}

void StudayScene::onExit() {
    BaseScene::onExit();
    // A switch still due must not play its voice or open the guide bubble over the scene that
    // follows.
    cancelPending();
    dispose();
}

}  // namespace pim
