#pragma once
// A clipped horizontal ring of tagged items on thirteen seats (the card book's house strip). A
// drag turns it one item at a time, its owner can turn it too, and the end of every touch is
// reported. Seat 4 is the centre.
//
//   auto* ring = parent->addChild(std::make_unique<pim::UIRoundView>(pim::UIRoundView::Config{
//       .size = {800, 200}, .rect = {112, 500, 800, 200}, .callback = [] { pickHouse(); }}));
//   ring->addItem(std::move(preview));   // preview->setTag(houseIndex) first
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include "pimberly/view/uiroundview/PhaseTouchLayer.h"

#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/ScrollView.h"

namespace pim {

class UIRoundView : public engine::Node {
public:
    static constexpr int kSeats = 13;
    static constexpr int kCentreSeat = 4;
    static constexpr float kDefaultTurnTime = 0.1f;
    static constexpr float kScrollTime = 0.11f;
    static constexpr float kDragThreshold = engine::ScrollView::kChildCancelDistance;
    static constexpr int kItemZ = 9999;

    struct Config {
        engine::Size size;               // the visible strip, w × h
        engine::Rect rect;               // touch rectangle on the screen (x, y, width, height)
        std::function<void()> callback;  // at the end of every touch taken
    };
    using TouchPhase = pim::TouchPhase;

    explicit UIRoundView(Config cfg);
    ~UIRoundView() override;

    // Appends the item and seats it at its place in the list; none is ignored, and so is a
    // fourteenth, for which there is no seat.
    void addItem(std::unique_ptr<engine::Node> item);
    void refreshPos();
    void turnLeft(std::optional<float> tim = std::nullopt);
    void turnRight(std::optional<float> tim = std::nullopt);
    void setMainPosByTag(int tag);
    [[nodiscard]] engine::Node* findHoseByTag(std::optional<int> tag = std::nullopt) const;
    // The tag of the item on seat 4; nothing when fewer than four items stand in the ring.
    [[nodiscard]] std::optional<int> findTagByMainHose() const;

    bool onTouch(TouchPhase event, float x, float y);
    bool onTouchBegan(float x, float y);
    void onTouchMoved(float x, float y);
    void onTouchEnded(float x, float y);

    [[nodiscard]] bool isTouchEnabled() const { return listener_->enabled; }
    void setTouchEnabled(bool enabled) { listener_->enabled = enabled; }
    // One animated turn unless a turn is under way: dir below 0 turns left, else right.
    void scroll(int dir, std::optional<float> ptime = std::nullopt);

    [[nodiscard]] const std::vector<engine::Node*>& items() const { return ItemNode_; }
    [[nodiscard]] const std::array<float, kSeats>& seatPosX() const { return seatPosX_; }
    [[nodiscard]] bool isRun() const { return run_; }
    [[nodiscard]] engine::Node* content() const { return content_; }

private:
    [[nodiscard]] engine::Vec2 seatPos(size_t seat) const;  // seat from 0
    void place(engine::Node* item, size_t seat, float tim);
    void clearRunAfter(float delay);

    engine::Size size_;
    engine::Rect touchRect_;
    std::function<void()> callback_;
    std::vector<engine::Node*> ItemNode_;
    std::array<float, kSeats> seatPosX_{};
    bool run_ = false;
    float begx_ = 0;
    std::optional<float> moveOldX_;
    engine::Node* content_ = nullptr;
    std::shared_ptr<engine::TouchListener> listener_;
    std::vector<engine::Scheduler::Handle> timers_;
};

}  // namespace pim
