/*
 * Shows part of a house's cards in a row of seats, the centre one largest, and moves the row one
 * seat at a time. cardNode_ holds the cards in seat order from the left: scroll adds one at one
 * end, takes one off the other, and changeState sends each to its new seat. A touch either drags
 * the row or taps a card; noCallBack_ and reported_ decide whether a card's tap reaches the
 * owner's callback.
 */
#include "pimberly/view/uiroundview/CardScrollView.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/action/MoveBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Spawn.h"
#include "engine/base/Log.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "pimberly/config/ContentTables.h"
#include "pimberly/entity/Card.h"

namespace pim {

CardScrollView::CardScrollView(Config cfg)
    : num_(cfg.num), callback_(std::move(cfg.callback)), width_(cfg.size.width), touchRect_(cfg.rect) {
    setContentSize(cfg.size);

    // Over the cards, offered every touch first and hiding none from the cards beneath.
    auto layer = makePhaseTouchLayer([this](TouchPhase p, float x, float y) { return onTouch(p, x, y); });
    addChild(std::move(layer), 10);

    // The seats must be known before addItem places cards on them. Cards 1 to 7 are laid out
    // first, then card 1 is scrolled from seat 1 to the centre, which puts the house's last three
    // cards on its left.
    cardsPos();
    addItem();
    setMainPosByTag(1);
}

CardScrollView::~CardScrollView() {
    if (!engine::Director::installed())
        return;
    for (auto h : timers_)
        engine::Director::instance().getScheduler().unschedule(h);
}

void CardScrollView::cardsPos() {
    const float cx = std::ceil(width_ / 2);
    const float dx[kSeats] = {-322, -266, -174, 0, 174, 266, 322};
    const int z[kSeats] = {7, 8, 9, 10, 9, 8, 7};
    for (int i = 0; i < kSeats; ++i) {
        cardPos_[i] = Seat{{cx + dx[i], kSeatY}, z[i], i == kCentreSeat - 1 ? 0.9f : 0.7f};
    }
}

Card* CardScrollView::makeCard(int cardIndex, int seat, int z) {
    auto card = std::make_unique<Card>(Card::Config{
        .num1 = num_, .num2 = cardIndex, .ani = false, .callback = [this](int c) { onCallBk(c); }});
    const Seat& s = cardPos_[seat - 1];
    card->setPosition(s.pos);
    card->setScale(s.scale);
    return addChild(std::move(card), z);
}

void CardScrollView::addItem() {
    for (int k = 1; k <= kSeats; ++k)
        cardNode_.push_back(makeCard(k, k, cardPos_[k - 1].z));
}

int CardScrollView::nextCard(int cardIndex) {
    return cardIndex >= kCardsPerHouse ? 1 : cardIndex + 1;
}
int CardScrollView::previousCard(int cardIndex) {
    return cardIndex <= 1 ? kCardsPerHouse : cardIndex - 1;
}

void CardScrollView::onCallBk(int cardIndex) {
    if (noCallBack_ || reported_)
        return;
    // One gesture reports one card, even if the touch reaches several overlapping cards.
    reported_ = true;
    if (callback_)
        callback_(cardIndex);
}

void CardScrollView::later(std::function<void()> fn, float delay) {
    auto life = lifeToken();
    timers_.push_back(engine::Director::instance().getScheduler().scheduleOnce(
        [life, fn = std::move(fn)] {
            if (!life.expired())
                fn();
        },
        delay));
}

void CardScrollView::scroll(int dir, std::optional<float> ptime) {
    const float t = ptime.value_or(kStepTime);
    if (cardNode_.size() != static_cast<size_t>(kSeats))
        return;
    // Stays true until changeState clears it, at once or after ptime; onTouchMoved starts no new
    // step meanwhile.
    run_ = true;
    Card* leaving = nullptr;
    if (dir < 0) {
        Card* arriving = makeCard(nextCard(cardNode_.back()->getCfg()), kSeats, 6);
        // The list still has its old order here: the centre card gives up its animation to its
        // right neighbour, which becomes the centre after the erase.
        cardNode_[kCentreSeat - 1]->changeToPic();
        cardNode_[kCentreSeat]->changeToAni();
        leaving = cardNode_.front();  // stays where it is until it goes
        cardNode_.erase(cardNode_.begin());
        cardNode_.push_back(arriving);
    } else {
        const int number = previousCard(cardNode_.front()->getCfg());
        cardNode_[kCentreSeat - 1]->changeToPic();
        cardNode_[kCentreSeat - 2]->changeToAni();
        Card* arriving = makeCard(number, 1, 6);
        leaving = cardNode_.back();
        cardNode_.pop_back();
        cardNode_.insert(cardNode_.begin(), arriving);
    }
    for (int seat = 1; seat <= kSeats; ++seat)
        changeState(cardNode_[seat - 1], seat, t);
    // At zero time the step is finished on the spot; otherwise the leaving card stays until the
    // others have moved.
    if (t <= 0) {
        leaving->removeFromParent();
        return;
    }
    later([leaving] { leaving->removeFromParent(); }, t);
}

void CardScrollView::changeState(Card* card, int seat, float ptime) {
    if (!card || seat < 1 || seat > kSeats)
        return;
    const Seat& s = cardPos_[seat - 1];
    // Ends an earlier move, so that two do not pull the card at once.
    card->stopAllActions();
    card->setLocalZOrder(s.z);
    if (ptime <= 0) {
        card->setPosition(s.pos);
        card->setScale(s.scale);
        run_ = false;
        return;
    }
    card->runAction(
        engine::Spawn::create(engine::MoveTo::create(ptime, s.pos), engine::ScaleTo::create(ptime, s.scale)));
    later([this] { run_ = false; }, ptime);
}

void CardScrollView::setMainPosByTag(int tag) {
    // The tag is a seat, not a card: seat 1 needs three steps to the right (i = 1, 2, 3), seat 6
    // two to the left (i = 6, 5).
    for (int i = tag; i < kCentreSeat; ++i)
        scroll(1, 0.f);
    for (int i = tag; i > kCentreSeat; --i)
        scroll(-1, 0.f);
}

int CardScrollView::findCardByMainCard(int seat) const {
    if (seat < 1 || static_cast<size_t>(seat) > cardNode_.size())
        return 0;
    return cardNode_[seat - 1]->getCfg();
}

void CardScrollView::enterStep() {
    if (cardNode_.size() >= static_cast<size_t>(kCentreSeat))
        cardNode_[kCentreSeat - 1]->changeToAni();
}

void CardScrollView::onEnter() {
    BaseNode::onEnter();
    enterStep();
}

void CardScrollView::onExit() {
    BaseNode::onExit();
    for (auto h : timers_)
        engine::Director::instance().getScheduler().unschedule(h);
    timers_.clear();
    // With the timers cancelled nothing else would take away a card that had left the row and was
    // waiting to go, so Card children not in cardNode_ are removed here.
    for (engine::Node* child : getChildren()) {
        auto* card = dynamic_cast<Card*>(child);
        if (card && std::find(cardNode_.begin(), cardNode_.end(), card) == cardNode_.end())
            card->removeFromParent();
    }
    // The timers that clear it are gone too; left true, it would block drags after the next entry.
    run_ = false;
}

bool CardScrollView::onTouch(TouchPhase event, float x, float y) {
    switch (event) {
        case TouchPhase::began:
            return onTouchBegan(x, y);
        case TouchPhase::moved:
            onTouchMoved(x, y);
            break;
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            onTouchEnded(x, y);
            break;
    }
    return true;
}

bool CardScrollView::onTouchBegan(float x, float y) {
    // Every touch on screen passes here first, taken or not: it starts a new gesture.
    noCallBack_ = false;
    reported_ = false;
    // The area taken is smaller than the rect: with y1 = 100 and y2 = 500 it runs from 180 to 450.
    if (x < touchRect_.x1 || x > touchRect_.x2 || y < touchRect_.y1 + 80 || y > touchRect_.y2 - 50)
        return false;
    begx_ = x;
    moveOldX_.reset();
    return true;
}

void CardScrollView::onTouchMoved(float x, float y) {
    if (std::abs(x - begx_) > kTapSlack)
        noCallBack_ = true;
    // A small child's tap drifts: until the touch is a drag, the card under it stays put, so the
    // chooser opens the card the child tapped and not its neighbour.
    if (run_ || !noCallBack_)
        return;
    // Compares with the x of the last step, not of the last event. Moves that arrive while a step
    // runs are skipped, so a long fast swipe moves one seat per step time, whatever its length.
    const float old = moveOldX_.value_or(begx_);
    if (old > x) {
        scroll(-1, kStepTime);
    } else if (old < x) {
        scroll(1, kStepTime);
    }
    moveOldX_ = x;
}

void CardScrollView::onTouchEnded(float x, float y) {}

}  // namespace pim
