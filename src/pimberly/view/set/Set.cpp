/*
 * Builds all four pages at once inside one panel and afterwards only switches their visibility.
 * The page shown, its raised tab and redNum_ must always agree; changePage is the one place that
 * changes them together after construction. The interval and switch methods serve both clicks and
 * the first display: they read the player record, update it where needed, save it and then set the
 * button images. The record is looked up at each use and may be absent, in which case the switches
 * show off and nothing is saved.
 */
#include "pimberly/view/set/Set.h"

#include "core/global/Globals.h"
#include "engine/action/MoveBy.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/platform/ChannelSdk.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/config/ContentTables.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/global/PimMusic.h"
#include "pimberly/manager/OtherAppsPage.h"
#include "pimberly/view/PimButtons.h"
#include "pimberly/view/set/ParentsPage.h"

namespace pim {

namespace {

constexpr float w = Set::kPanelSize.width;
constexpr float h = Set::kPanelSize.height;
// Height by which the shown page's tab stands above the others; addTabs and changePage must use
// the same value.
constexpr float kTabLift = 20;
// Marks a tab's own move, so that moveTab can stop it without touching other actions on the
// button, such as a click effect.
constexpr int kTabMoveTag = 0x7AB;

void addBar(engine::Node* page, float width, float y) {
    auto bar = engine::Scale9Sprite::create("image/set/set15.png", engine::Rect(30, 30, 140, 32));
    bar->setPreferredSize({width, 92});
    bar->setPosition(w / 2, y);
    page->addChild(std::move(bar));
}

void addPicture(engine::Node* page, const char* image, engine::Vec2 at) {
    page->addChild(engine::Sprite::create(image))->setPosition(at);
}

// A button without the click effect.
engine::Button* addPlainButton(engine::Node* page, const std::string& image, engine::Vec2 at,
                               std::function<void()> onClick) {
    // The same image serves as normal and pressed, so a press changes nothing visible until the
    // click handler swaps the image.
    auto* b = page->addChild(engine::Button::create(image, image));
    b->setPosition(at);
    b->addClickEventListener([onClick = std::move(onClick)](engine::Widget*) { onClick(); });
    return b;
}

}  // namespace

// One image in the normal and pressed states.
void Set::showImage(engine::Button* button, const std::string& image) {
    if (!button)
        return;
    button->loadTextureNormal(image);
    button->loadTexturePressed(image);
    // Remembers the path beside the button, because imageOf answers from this map and not from the
    // button.
    images_[button] = image;
}

std::string Set::imageOf(const engine::Button* button) const {
    auto it = images_.find(button);
    return it == images_.end() ? std::string() : it->second;
}

// The order counts: the panel comes before the tabs and pages that are added to it, and the pages
// come before the calls at the end, which set images on their buttons.
Set::Set() : QYTipNode(true) {
    UIinit();
    const engine::Size win = engine::Director::instance().getWinSize();
    const engine::Vec2 centre{win.width / 2, win.height / 2 - 60};

    auto bg = engine::Scale9Sprite::create("image/Lumo_UI1_frameBG2.png", engine::Rect(80, 80, 10, 10));
    bg->setPreferredSize(kPanelSize);
    bg->setPosition(centre);
    bg_ = addChild(std::move(bg));

    close_ = bg_->addChild(engine::Button::create("image/icon_esc.png"));
    close_->setAnchorPoint({1, 1});
    close_->setPosition(w, h);
    PimButtons::addClick(close_, [this] { close(); });

    // A child of the dialog and not of the panel, added after it, so it is drawn over the panel
    // and its contents share no coordinates with it.
    addChild(engine::Sprite::create("image/set/set9.png"))->setPosition(centre);

    addTabs();
    const bool android = engine::Device::instance().platformName() == "android";
    auto list = ParentsPage::create(contentTable("pimberly.config.parentRead"), android);
    // In the panel of 934 x 561 the view of 819 x 420 then covers x 60 to 879 and y 60 to 480.
    list->setPosition(60, 60);
    session_[0] = bg_->addChild(std::move(list));
    buildIntervalPage();
    buildSoundPage();
    buildRecommendPage();
    // Page 1 stays visible, matching the tab that addTabs places higher and the number stored
    // next.
    for (int i = 2; i <= kPages; ++i)
        session_[i - 1]->setVisible(false);

    redNum_ = 1;
    // These calls pass through the same methods as the clicks. The interval is therefore saved
    // once on opening, while the two switches, called with false, only show their state and
    // silence what is off.
    changeBtn(player() ? player()->SleepTime : 1);
    setSoundBtn(false);
    setMusicBtn(false);
}

void Set::UIinit() {
    engine::log("1");
    engine::log("2");
    engine::log("3");
}

void Set::onExit() {
    core::QYTipNode::onExit();
    engine::log("big 推出");
}

// Null when there is no game context or no player in it; callers check before use.
PimPlayer* Set::player() const {
    return PimContext::exists() ? P().PimPlayer.get() : nullptr;
}

void Set::addTabs() {
    struct Tab {
        const char* image;
        engine::Vec2 centre;
    };
    // Tab 1 stands 20 higher: its page shows first.
    const Tab tabs[kPages] = {
        {"image/set/set12.png", {w / 2 - 300, h + kTabLift}},
        {"image/set/set11.png", {w / 2 - 100, h}},
        {"image/set/set10.png", {w / 2 + 100, h}},
        {"image/set/en_tuijian.png", {w / 2 + 300, h}},
    };
    for (int i = 1; i <= kPages; ++i) {
        // Behind the panel's image: only the part above its top edge shows.
        auto* tab = bg_->addChild(engine::Button::create(tabs[i - 1].image), -1);
        tab->setPosition(tabs[i - 1].centre);
        // The starting point for the sums in moveTab: 581 for tab 1 and 561 for the others.
        tabY_[i - 1] = tabs[i - 1].centre.y;
        PimButtons::addClick(tab, [this, i] { changePage(i); });
        setItem_[i - 1] = tab;
    }
}

engine::Node* Set::addPageNode(int num) {
    auto page = engine::Node::create();
    page->setAnchorPoint({0.5f, 0.5f});
    page->setContentSize(kPanelSize);
    // With the anchor in its centre the page's own origin falls at x 467 - 467 = 0 and y 0.71 *
    // 561 - 280.5, about 118. Children therefore use the panel's x values, but appear about 118
    // higher than their y says.
    page->setPosition(w / 2, 0.71f * h);
    session_[num - 1] = bg_->addChild(std::move(page));
    return session_[num - 1];
}

void Set::buildIntervalPage() {
    engine::Node* page = addPageNode(2);
    const char* labels[3] = {"image/set/set18.png", "image/set/set17.png", "image/set/set16.png"};
    for (int i = 1; i <= 3; ++i) {
        // Rows 120 apart from the top down: about 286, 166 and 46 in the page. All three buttons
        // start unmarked, and changeBtn marks the chosen one.
        const float y = 0.51f * h - 120.f * (i - 1);
        addBar(page, 650, y);
        addPicture(page, labels[i - 1], {w / 2 - 100, y});
        minites_[i - 1] =
            addPlainButton(page, "image/set/set14.png", {w / 2 + 200, y}, [this, i] { changeBtn(i); });
    }
}

void Set::buildSoundPage() {
    engine::Node* page = addPageNode(3);
    const float music = 0.51f * h - 50;
    const float sound = 0.51f * h - 200;
    addBar(page, 600, music);
    addPicture(page, "image/set/set1.png", {w / 2 - 100, music});
    setMusic_ =
        addPlainButton(page, "image/set/set5.png", {w / 2 + 150, music}, [this] { setMusicBtn(true); });
    addBar(page, 600, sound);
    addPicture(page, "image/set/set2.png", {w / 2 - 100, sound});
    setSound_ =
        addPlainButton(page, "image/set/set6.png", {w / 2 + 150, sound}, [this] { setSoundBtn(true); });

    if (!core::G().IS_QUILLORY_PLAT) {
        auto* id = page->addChild(engine::Label::create(idText(), "", 20));
        id->setColor({189, 183, 123});
        // About -14, below the page's own lower edge but still some 104 above the panel's.
        id->setPosition(w / 2, 0.51f * h - 300);
    }
}

void Set::buildRecommendPage() {
    engine::Node* page = addPageNode(4);
    auto* picture = page->addChild(engine::Sprite::create("image/set/en_shezhi_guanggaotu.png"));
    picture->setPosition(w / 2, 0.5f * h - 110);
    recommend_ = picture->addChild(engine::Button::create("image/set/en_tuijian_02.png"));
    // The button is a child of the picture, so this is measured from the picture's corner, not the
    // page's.
    recommend_->setPosition(picture->getContentSize().width / 2, 50);
    PimButtons::addClick(recommend_, [this] { goOtherGame(0); });
}

std::string Set::idText() {
    const auto& g = core::G();
    std::string text = "ID : " + g.coreUUID;
    // The channel SDK is asked for its id only when the game runs with it.
    if (g.IS_CHANNEL_SDK)
        text += " | A:" + engine::ChannelSdk::instance().channelId();
    return text;
}

void Set::changePage(int num) {
    if (num < 1 || num > kPages) {
        engine::logError("Set: no page " + std::to_string(num));
        return;
    }
    if (num == redNum_)
        return;
    // redNum_ still names the old page until the last line. From page 1 to 3, tab 1 goes from 581
    // to 561 and tab 3 from 561 to 581.
    session_[redNum_ - 1]->setVisible(false);
    session_[num - 1]->setVisible(true);
    moveTab(redNum_, -kTabLift);
    moveTab(num, kTabLift);
    redNum_ = num;
}

// Moves stack, as relative moves do: a click during a tab's move adds its 20 to where that move
// leads, so quick clicks never leave a tab off its place.
void Set::moveTab(int num, float dy) {
    engine::Button* tab = setItem_[num - 1];
    // The target comes from the stored sum and not from the tab's present place. A tab at 575 on
    // its way down to 561 that is clicked again heads for 561 + 20 = 581, not 595.
    tabY_[num - 1] += dy;
    tab->stopActionByTag(kTabMoveTag);
    auto move = engine::MoveTo::create(0.1f, {tab->getPositionX(), tabY_[num - 1]});
    move->setTag(kTabMoveTag);
    tab->runAction(std::move(move));
}

void Set::changeBtn(int num) {
    PimPlayer* p = player();
    if (num < 1 || num > 3) {
        // A stored value from elsewhere: the default interval is marked and stored instead.
        engine::logError("Set: no interval " + std::to_string(num) + "; choosing 10 minutes");
        num = 1;
    }
    showImage(minites_[num - 1], "image/set/set13.png");
    // The old choice is read before it is overwritten below, since its button must lose the mark.
    // With 2 stored and 3 clicked, button 3 gets the mark and button 2 loses it. The range check
    // keeps a bad stored value from indexing outside the three buttons.
    const int stored = p ? p->SleepTime : 1;
    if (num != stored && stored >= 1 && stored <= 3)
        showImage(minites_[stored - 1], "image/set/set14.png");
    if (p) {
        p->SleepTime = num;
        p->saveValues();
    }
}

void Set::setMusicBtn(bool click) {
    PimPlayer* p = player();
    PimMusic* music = PimContext::exists() ? P().PimMusic.get() : nullptr;
    if (click && p) {
        // The record is flipped and saved before the player of the music is called, so the new
        // state is already in place. On a flip to off, stopMusic follows further down.
        p->IsPlayMusic = !p->IsPlayMusic;
        p->saveValues();
        if (music)
            music->playBgMusic();
    }
    const bool on = p && p->IsPlayMusic;
    engine::log(std::string("setMusicBtn IsPlayMusic = ") + (on ? "true" : "false") +
                " click = " + (click ? "true" : "false"));
    // This runs without a click too, so opening the dialog with music off, or with no player
    // record, also stops the music.
    if (!on) {
        if (music)
            music->stopMusic();
        showImage(setMusic_, "image/set/set8.png");
    } else {
        showImage(setMusic_, "image/set/set5.png");
    }
}

// Works like the music switch, except that turning sounds on starts nothing; turning them off cuts
// those still playing.
void Set::setSoundBtn(bool click) {
    PimPlayer* p = player();
    if (click && p) {
        p->IsPlaySounds = !p->IsPlaySounds;
        p->saveValues();
    }
    const bool on = p && p->IsPlaySounds;
    engine::log(std::string("setSoundBtn IsPlaySounds = ") + (on ? "true" : "false") +
                " click = " + (click ? "true" : "false"));
    if (!on) {
        if (PimContext::exists() && P().PimMusic)
            P().PimMusic->stopSounds();
        showImage(setSound_, "image/set/set7.png");
    } else {
        showImage(setSound_, "image/set/set6.png");
    }
}

void Set::goOtherGame(int gameid) {
    OtherAppsPage::open(gameid, "0", "ios");
}

void Set::close() {
    closeSelf();
}

}  // namespace pim
