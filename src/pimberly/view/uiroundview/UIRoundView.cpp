/*
 * Keeps the items in a list whose order is their seating: index 0 is seat 1 and index 3 the
 * centre. A turn sends the items to their neighbouring seats and then rotates the list to match,
 * so positions and list order must change together. Touches come in through the layer built in the
 * constructor; a long enough move ends in scroll, which raises run_ to refuse further moves until
 * a timer lowers it. Jumps made with a time of zero use no timer.
 */
#include "pimberly/view/uiroundview/UIRoundView.h"

#include <algorithm>

#include "engine/action/MoveBy.h"
#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace pim {

UIRoundView::UIRoundView(Config cfg)
    : size_(cfg.size), touchRect_(cfg.rect), callback_(std::move(cfg.callback)) {
    setContentSize(size_);
    refreshPos();

    auto clip = engine::ClippingNode::create(engine::Rect(0, 0, size_.width, size_.height));
    auto content = engine::Node::create();
    content->setContentSize(size_);
    content_ = content.get();
    clip->addChild(std::move(content));
    addChild(std::move(clip));

    // Over the strip, taking every touch first without hiding it from what lies beneath.
    auto layer =
        makePhaseTouchLayer([this](TouchPhase p, float x, float y) { return onTouch(p, x, y); }, &listener_);
    addChild(std::move(layer), 1);
}

UIRoundView::~UIRoundView() {
    // The pending timers capture this and must go with the view, but at the program's end the
    // director may be gone first, and its scheduler with it.
    if (!engine::Director::installed())
        return;
    for (auto h : timers_)
        engine::Director::instance().getScheduler().unschedule(h);
}

void UIRoundView::refreshPos() {
    const float w = size_.width;
    // For a strip 800 wide the seats stand at -80, 80, 240, 400, 560, 720 and 880. The first and
    // seventh lie outside the clip, and seats 8 to 13 share 880.
    const float xs[7] = {-0.1f * w, 0.1f * w, 0.3f * w, 0.5f * w, 0.7f * w, 0.9f * w, 1.1f * w};
    for (int i = 0; i < kSeats; ++i)
        seatPosX_[i] = i < 7 ? xs[i] : 1.1f * w;
}

engine::Vec2 UIRoundView::seatPos(size_t seat) const {
    return {seatPosX_[std::min<size_t>(seat, kSeats - 1)], size_.height / 2 + 12};
}

void UIRoundView::addItem(std::unique_ptr<engine::Node> item) {
    if (!item)
        return;
    if (ItemNode_.size() >= static_cast<size_t>(kSeats)) {
        engine::logError("UIRoundView: no seat left for another item");
        return;
    }
    engine::Node* raw = content_->addChild(std::move(item), kItemZ);
    raw->setPosition(seatPos(ItemNode_.size()));
    ItemNode_.push_back(raw);
}

void UIRoundView::place(engine::Node* item, size_t seat, float tim) {
    // A glide still under way would go on pulling the item towards its former seat.
    item->stopAllActions();
    if (tim <= 0) {
        item->setPosition(seatPos(seat));
    } else {
        item->runAction(engine::MoveTo::create(tim, seatPos(seat)));
    }
}

void UIRoundView::clearRunAfter(float delay) {
    auto life = lifeToken();
    auto h = engine::Director::instance().getScheduler().scheduleOnce(
        [this, life] {
            if (!life.expired())
                run_ = false;
        },
        delay);
    timers_.push_back(h);
}

void UIRoundView::turnLeft(std::optional<float> tim) {
    const float t = tim.value_or(kDefaultTurnTime);
    if (ItemNode_.empty())
        return;
    for (size_t i = 1; i < ItemNode_.size(); ++i)
        place(ItemNode_[i], i - 1, t);
    // The front item jumps to the seventh seat's x, since a glide would carry it across the
    // visible strip. The list is rotated last because the loop above still reads seats from the
    // old order.
    engine::Node* first = ItemNode_.front();
    first->stopAllActions();
    first->setPositionX(seatPosX_[6]);
    std::rotate(ItemNode_.begin(), ItemNode_.begin() + 1, ItemNode_.end());
    if (t > 0)
        clearRunAfter(t);
}

void UIRoundView::turnRight(std::optional<float> tim) {
    const float t = tim.value_or(kDefaultTurnTime);
    if (ItemNode_.empty())
        return;
    for (size_t i = 0; i + 1 < ItemNode_.size(); ++i)
        place(ItemNode_[i], i + 1, t);
    engine::Node* last = ItemNode_.back();
    last->stopAllActions();
    last->setPositionX(seatPosX_[0]);
    std::rotate(ItemNode_.rbegin(), ItemNode_.rbegin() + 1, ItemNode_.rend());
    // The flag outlasts the glide by 0.1 s: with kScrollTime it falls after 0.21 s, against 0.11 s
    // for a left turn.
    if (t > 0)
        clearRunAfter(t + 0.1f);
}

void UIRoundView::setMainPosByTag(int tag) {
    auto it = std::find_if(ItemNode_.begin(), ItemNode_.end(), [tag](auto* n) { return n->getTag() == tag; });
    if (it == ItemNode_.end())
        return;
    const int seat = static_cast<int>(it - ItemNode_.begin()) + 1;
    // An item on seat 6 takes two left turns to reach seat 4, and one on seat 2 takes two right
    // turns. On the centre seat neither loop runs.
    for (int i = seat; i > kCentreSeat; --i)
        turnLeft(0.f);
    for (int i = seat; i < kCentreSeat; ++i)
        turnRight(0.f);
}

engine::Node* UIRoundView::findHoseByTag(std::optional<int> tag) const {
    const int wanted = tag.value_or(kCentreSeat);
    for (auto* n : ItemNode_) {
        if (n->getTag() == wanted)
            return n;
    }
    return nullptr;
}

std::optional<int> UIRoundView::findTagByMainHose() const {
    if (ItemNode_.size() < static_cast<size_t>(kCentreSeat))
        return std::nullopt;
    return ItemNode_[kCentreSeat - 1]->getTag();
}

bool UIRoundView::onTouch(TouchPhase event, float x, float y) {
    switch (event) {
        case TouchPhase::began:
            return onTouchBegan(x, y);
        case TouchPhase::moved:
            onTouchMoved(x, y);
            break;
        case TouchPhase::ended:
            onTouchEnded(x, y);
            break;
        case TouchPhase::cancelled:
            moveOldX_.reset();  // the gesture ends: no turn, no callback
            break;
    }
    return true;
}

bool UIRoundView::onTouchBegan(float x, float y) {
    if (!touchRect_.containsPoint({x, y}))
        return false;
    begx_ = x;
    moveOldX_.reset();
    return true;
}

void UIRoundView::onTouchMoved(float x, float y) {
    if (run_)
        return;
    // Distance is measured from the last recorded move, or from the touch's start for the first
    // one. Moves during a turn return above unrecorded, so the next one is compared with a point
    // from before the turn.
    const float old = moveOldX_.value_or(begx_);
    if (old - x > kDragThreshold) {
        scroll(-1);
    } else if (x - old > kDragThreshold) {
        scroll(1);
    }
    moveOldX_ = x;
}

void UIRoundView::onTouchEnded(float x, float y) {
    engine::log("UIRoundView 触摸结束");
    if (callback_)
        callback_();
}

void UIRoundView::scroll(int dir, std::optional<float> ptime) {
    if (run_)
        return;
    run_ = true;
    const float t = ptime.value_or(kScrollTime);
    if (dir < 0) {
        turnLeft(t);
    } else {
        turnRight(t);
    }
    // A turn without time starts no timer, so the flag has to be lowered here.
    if (t <= 0)
        run_ = false;
}

}  // namespace pim
