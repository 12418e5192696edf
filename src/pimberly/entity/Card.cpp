/*
 * Shows one card as a picture or an animation and lays a question mark over it while the player's
 * record does not mark it learnt. The constructor builds the first view, takes its size and adds a
 * touch area; changeToPic() and changeToAni() later swap the view beneath that same area. The
 * question mark is a child of the shown node, so both go together. Showing the picture may also
 * add missing progress entries and save them, while the animation only asks whether the card is
 * learnt.
 */
#include "pimberly/entity/Card.h"

#include <memory>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Sprite.h"
#include "pimberly/config/AssetNames.h"
#include "pimberly/config/ContentTables.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/global/PimContext.h"

namespace pim {

using engine::Json;

Card::Card(Config cfg) : hose_(cfg.num1), cfg_(cfg.num2), callback_(std::move(cfg.callback)) {
    if (cfg.ani) {
        changeToAni();
    } else {
        changeToPic();
    }
    // The card keeps the size of what it showed first; the touch area follows it.
    setContentSize(card_ ? card_->getContentSize() : engine::Size());
    addTouchArea();
}

std::string Card::animationFile() const {
    return AssetNames::cardAnimation(hose_, cfg_);
}

// Both pointers are cleared, because the question mark is a child of the removed node and must not
// be reached through wenhao_ afterwards. The animation file is left to the caller.
void Card::dropShown() {
    if (!card_)
        return;
    card_->removeFromParent();  // its question mark goes with it
    card_ = nullptr;
    wenhao_ = nullptr;
}

void Card::changeToPic() {
    // At construction nothing is shown yet, so there is no file to release.
    if (card_) {
        engine::ArmatureDataManager::instance().removeArmatureFileInfo(animationFile());
        dropShown();
    }
    auto pic = engine::Sprite::create(AssetNames::cardImage(hose_, cfg_));
    const bool learnt = learntCreatingEntries();
    engine::Sprite* shown = addChild(std::move(pic));
    shown->setPosition(0, 0);
    card_ = shown;
    animated_ = false;
    if (!learnt) {
        const engine::Size s = shown->getContentSize();
        putQuestionMark({s.width / 2, s.height / 2});
    }
}

void Card::changeToAni() {
    dropShown();
    // The file's data has to be registered before an armature is created from it. exitStep() or
    // changeToPic() releases it under the same animationFile() name.
    engine::ArmatureDataManager::instance().addArmatureFileInfo(animationFile());
    auto armature = engine::Armature::create(AssetNames::cardArmature(hose_, cfg_));
    armature->getAnimation()->play(std::string(AssetNames::kMovement));
    engine::Armature* shown = addChild(std::move(armature));
    shown->setPosition(0, 0);
    card_ = shown;
    animated_ = true;
    PimPlayer* player = P().PimPlayer.get();
    // No player record counts as not learnt.
    if (!player || !player->isCardLearnt(hose_, cfg_))
        putQuestionMark(shown->getSkeletonOrigin());
}

// card_ must already be the new view: the mark becomes its child, and the centre is given in that
// view's own coordinates.
void Card::putQuestionMark(engine::Vec2 centre) {
    auto mark = engine::Sprite::create(kQuestionMark);
    mark->setPosition(centre);
    wenhao_ = card_->addChild(std::move(mark), kQuestionMarkZ);
}

// For card 4 of house 2 with an empty list, the first block makes the list [null, []] and saves;
// the second pads the house with three nulls, adds an empty object and saves again. The card then
// reads as not learnt, having no "onGet". When the entries exist, nothing is saved.
bool Card::learntCreatingEntries() {
    PimPlayer* player = P().PimPlayer.get();
    if (!player) {
        engine::logError("Card: no player record; card " + AssetNames::cardKey(hose_, cfg_) +
                         " shown as not learnt");
        return false;
    }
    if (hose_ < 1 || hose_ > kHouseCount || cfg_ < 1 || cfg_ > kCardsPerHouse) {
        // No such card: nothing to read, and nothing to add to the child's record.
        engine::logError("Card: no card " + AssetNames::cardKey(hose_, cfg_) + "; shown as not learnt");
        return false;
    }
    Json& levs = player->Levs();
    const auto h = static_cast<size_t>(hose_);
    const auto c = static_cast<size_t>(cfg_);
    if (levs.size() < h || !levs[h - 1].is_array()) {
        while (levs.size() < h)
            levs.push_back(nullptr);
        levs[h - 1] = Json::array();
        player->saveValues();
    }
    // Re-read: saveValues may have replaced a list of the wrong kind.
    Json& house = player->Levs()[h - 1];
    if (house.size() < c || !house[c - 1].is_object()) {
        while (house.size() < c)
            house.push_back(nullptr);
        house[c - 1] = Json::object();
        player->saveValues();
    }
    return player->isCardLearnt(hose_, cfg_);
}

void Card::addTouchArea() {
    auto area = engine::Node::create();
    area->setAnchorPoint({0.5f, 0.5f});
    area->setContentSize(getContentSize());
    area->setPosition(0, 0);
    touchArea_ = addChild(std::move(area));

    auto listener = std::make_shared<engine::TouchListener>();
    listener->swallow = false;
    // The listener's callbacks hold a bare pointer to this card, so they may run only while it
    // lives. Visibility is tested through the whole tree, so a card under a hidden parent takes no
    // touch.
    listener->onBegan = [this](const engine::Touch& t) {
        return touchArea_->isVisibleInTree() && touchArea_->hitTest(t.location);
    };
    // A tap counts wherever the finger ends; a cancelled touch reports nothing.
    listener->onEnded = [this](const engine::Touch&) {
        if (callback_)
            callback_(cfg_);
    };
    touchArea_->addTouchListener(std::move(listener));
}

void Card::enterStep() {
    engine::log("Card onEnter " + AssetNames::cardKey(hose_, cfg_));
}

// Releases only the file data; the shown node stays in place.
void Card::exitStep() {
    engine::ArmatureDataManager::instance().removeArmatureFileInfo(animationFile());
}

// Zero and negative positions are ignored.
void Card::updateCardPos(float px) {
    if (px > 0)
        setPositionX(px);
}

// Moves the card one step. Only the sign of px counts, and zero moves left.
void Card::changeState(float px, const std::function<void()>& callBack) {
    constexpr float kLeft = 138, kRight = 782, kCentre = 460;
    const float step = px > 0 ? 5.f : -5.f;
    const float sx = getPositionX();
    // Stepping onto or past an end seat sends the card to the opposite one: from 780, a step right
    // gives 785, so it goes to 138. This is the only path that calls callBack, and it leaves the
    // scale as it was.
    if (sx + step <= kLeft || sx + step >= kRight) {
        setPositionX(sx + step <= kLeft ? kRight : kLeft);
        setLocalZOrder(6);
        if (callBack)
            callBack();
        return;
    }
    // The step shrinks towards the ends: at 460 the card moves 5, at 240 about 2.6 and at 150
    // about 1.6. The ranges share their borders and the first match wins, so 194 uses 0.3218.
    float factor = 0;
    if (sx >= 138 && sx <= 194) {
        factor = 0.3218f;
    } else if (sx >= 194 && sx <= 286) {
        factor = 0.5287f;
    } else if (sx >= 286 && sx <= 634) {
        factor = 1;
    } else if (sx >= 634 && sx <= 726) {
        factor = 0.5287f;
    } else if (sx >= 726 && sx <= 782) {
        factor = 0.3218f;
    }
    setPositionX(sx + factor * step);

    // Scale and depth follow sx, the position before this step, not the new one.
    if (sx >= 138 && sx <= 194) {
        if (sx >= 166)
            setScale(0.7f);
        setLocalZOrder(sx >= 166 ? 8 : 7);
    } else if (sx > 194 && sx < 286) {
        setScale(0.7f);
        setLocalZOrder(sx >= 240 ? 9 : 8);
    } else if (sx > 286 && sx < kCentre) {
        // Grows from 0.7 near 286 towards 0.9 near the centre: at 373 the distance is 87 of 174,
        // which gives 0.8. The branch for the right side mirrors it.
        setScale(0.7f + 0.2f * (1 - (kCentre - sx) / 174));
        setLocalZOrder(sx >= 373 ? 10 : 9);
    } else if (sx > kCentre && sx < 634) {
        setScale(0.7f + 0.2f * (1 - (sx - kCentre) / 174));
        setLocalZOrder(sx >= 547 ? 9 : 10);
    } else if (sx >= 634 && sx < 726) {
        setScale(0.7f);
        setLocalZOrder(sx >= 700 ? 8 : 9);
    } else if (sx >= 726 && sx < kRight) {
        setLocalZOrder(sx >= 760 ? 7 : 8);
    }
    // Reached when a card just outside the seats moves inwards: from 785 a step left gives 780,
    // which does not wrap, so the card is set on 782.
    if (sx > kRight) {
        setPositionX(kRight);
        setScale(0.7f);
    } else if (sx < kLeft) {
        setPositionX(kLeft);
        setScale(0.7f);
    }
}

}  // namespace pim
