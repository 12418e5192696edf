#pragma once
// The fan carousel: seven cards of one house on seven fixed seats, cyclic over its 15 cards. The
// centre card (seat 4) plays its animation; a horizontal drag steps the fan card by card; a tap
// reports the card on which it began. A touch that stays within the engine's click distance is a
// tap, whichever way it drifts: it never steps the fan. A fresh carousel has card 1 in the centre.
//
//   auto* fan = frame->addChild(std::make_unique<pim::CardScrollView>(pim::CardScrollView::Config{
//       .size = {960, 500}, .rect = {32, 134, 992, 634}, .num = 3, .callback = [](int c) { pick(c); }}));
//   fan->onEnter();   // the owners animate the centre card at once
#include <array>
#include <functional>
#include <optional>
#include <vector>
#include "pimberly/view/uiroundview/PhaseTouchLayer.h"

#include "core/base/BaseNode.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/ScrollView.h"

namespace pim {

class Card;

class CardScrollView : public core::BaseNode {
public:
    static constexpr int kSeats = 7;
    static constexpr int kCentreSeat = 4;
    static constexpr float kStepTime = 0.3f;
    // A tap from a drag: the distance at which a scroll view takes a touch from its buttons.
    static constexpr float kTapSlack = engine::ScrollView::kChildCancelDistance;
    static constexpr float kSeatY = 275;

    struct Rect4 {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // left, bottom, right, top on the screen
    };
    struct Config {
        engine::Size size;
        Rect4 rect;
        int num = 1;                        // houseIndex
        std::function<void(int)> callback;  // given a cardIndex, or none
    };
    struct Seat {
        engine::Vec2 pos;
        int z = 0;
        float scale = 1;
    };
    using TouchPhase = pim::TouchPhase;

    explicit CardScrollView(Config cfg);
    ~CardScrollView() override;

    void addItem();
    void cardsPos();
    void onCallBk(int cardIndex);

    bool onTouch(TouchPhase event, float x, float y);
    bool onTouchBegan(float x, float y);
    void onTouchMoved(float x, float y);
    void onTouchEnded(float x, float y);

    // One step: dir below 0 brings the next card to the centre, else the previous one.
    void scroll(int dir, std::optional<float> ptime = std::nullopt);
    void changeState(Card* card, int seat, float ptime);
    void setMainPosByTag(int tag);
    // The cardIndex on a seat (1..7); 0 for a seat that does not exist.
    [[nodiscard]] int findCardByMainCard(int seat) const;
    void findTagByMainHose() {}

    // The carousel's enter step: the centre card shows its animation, built anew. It runs when
    // the carousel enters the scene; owners also call it right after making the carousel.
    void enterStep();
    void onEnter() override;
    // Cancels the pending step ends; a step cut short leaves the fan settled and idle.
    void onExit() override;

    [[nodiscard]] const std::array<Seat, kSeats>& seats() const { return cardPos_; }
    // The seated cards, left to right (seven; a card leaving by a step is no longer listed).
    [[nodiscard]] const std::vector<Card*>& cards() const { return cardNode_; }
    [[nodiscard]] bool isRun() const { return run_; }
    [[nodiscard]] bool isNoCallBack() const { return noCallBack_; }
    [[nodiscard]] int getNum() const { return num_; }

    [[nodiscard]] static int nextCard(int cardIndex);
    [[nodiscard]] static int previousCard(int cardIndex);

private:
    Card* makeCard(int cardIndex, int seat, int z);
    void later(std::function<void()> fn, float delay);

    int num_;
    std::function<void(int)> callback_;
    float width_;
    Rect4 touchRect_;
    std::array<Seat, kSeats> cardPos_{};
    std::vector<Card*> cardNode_;
    bool run_ = false;
    bool noCallBack_ = false;
    bool reported_ = false;  // one tap reports one card, even where cards overlap
    float begx_ = 0;
    std::optional<float> moveOldX_;
    std::vector<engine::Scheduler::Handle> timers_;
};

}  // namespace pim
