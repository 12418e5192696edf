#pragma once
// One card of one house: its still picture or its looping animation, with the question mark over
// it until the card is learnt, and a tap reported to an optional callback. The touch area takes a
// touch without swallowing it, so a carousel beneath still follows the finger.
//
//   auto* card = parent->addChild(std::make_unique<pim::Card>(pim::Card::Config{.num1 = 3, .num2 = 7}));
//   card->changeToAni();
//   card->exitStep();  // before discarding an animated card: releases its animation file
#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace pim {

class Card : public engine::Node {
public:
    static constexpr int kQuestionMarkZ = 99999;
    static constexpr const char* kQuestionMark = "image/wenhao.png";

    struct Config {
        int num1 = 1;                       // houseIndex
        int num2 = 1;                       // cardIndex
        bool ani = false;                   // start with the animation
        std::function<void(int)> callback;  // given the cardIndex at the end of a tap
    };
    explicit Card(Config cfg);

    void changeToPic();
    void changeToAni();

    // Placement on a continuous fan (seats 138..782, centre 460); kept for such a carousel.
    void changeState(float px, const std::function<void()>& callBack);
    void updateCardPos(float px);

    // The card's own enter step: a log line only.
    void enterStep();
    // The card's exit step (not the engine's exit event): releases its animation file. An owner
    // that discards an animated card calls it.
    void exitStep();

    [[nodiscard]] int getHose() const { return hose_; }
    [[nodiscard]] int getCfg() const { return cfg_; }
    [[nodiscard]] bool isAnimated() const { return animated_; }
    [[nodiscard]] engine::Node* getShown() const { return card_; }
    [[nodiscard]] engine::Node* getWenhao() const { return wenhao_; }
    [[nodiscard]] engine::Node* getTouchArea() const { return touchArea_; }
    [[nodiscard]] std::string animationFile() const;

private:
    void dropShown();
    void addTouchArea();
    // The learnt flag, creating (and saving) missing progress entries as the picture step does.
    bool learntCreatingEntries();
    void putQuestionMark(engine::Vec2 centre);

    int hose_;
    int cfg_;
    std::function<void(int)> callback_;
    engine::Node* card_ = nullptr;
    engine::Node* wenhao_ = nullptr;
    engine::Node* touchArea_ = nullptr;
    bool animated_ = false;
};

}  // namespace pim
