#pragma once
// The card book: a ring of the 13 house previews at the top picks the house, a fan of that house's
// cards below shows them (question marks on the cards not yet learnt), the house's scene picture
// fills the background, and the learn button opens the study straight at the centre card. Every
// opening starts again at house 2 with card 1 in the centre; nothing of the book is stored.
//
//   engine::Director::instance().replaceScene(std::make_unique<pim::PimMainScene>());
#include "core/base/BaseScene.h"
#include "engine/render/Types.h"

namespace engine {
class Button;
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace pim {

class CardScrollView;
class UIRoundView;

class PimMainScene : public core::BaseScene {
public:
    static constexpr int kFirstHouse = 2;
    static constexpr int kBackgroundZ = -999;
    static constexpr float kFrameY = 638;
    static constexpr engine::Size kRingClip{818, 100};
    static constexpr engine::Size kPanelSize{960, 500};
    static constexpr float kPanelY = 324;

    PimMainScene();
    ~PimMainScene() override;

    void topInit();
    // The change step: shows the house in the ring's centre seat, unless it is already shown.
    void changeBgPic();
    void onEnter() override;
    void onExit() override;
    void dispose();

    // The controls, as the buttons run them.
    void leftArrow();
    void rightArrow();
    void learn();
    void home();

    // Per axis: stretch a picture smaller than the screen up to it, never shrink one.
    [[nodiscard]] static engine::Vec2 backgroundScale(engine::Size screen, engine::Size picture);

    [[nodiscard]] int getMainMapNum() const { return mainMapNum_; }
    [[nodiscard]] engine::Sprite* getBackground() const { return bg_; }
    [[nodiscard]] UIRoundView* getRound() const { return round_; }
    [[nodiscard]] engine::Scale9Sprite* getCardPanel() const { return panel_; }
    [[nodiscard]] CardScrollView* getCardView() const { return cards_; }
    [[nodiscard]] engine::Node* getTopFrame() const { return frame_; }
    [[nodiscard]] engine::Button* getHomeButton() const { return home_; }
    [[nodiscard]] engine::Button* getLearnButton() const { return learn_; }
    [[nodiscard]] engine::Button* getLeftArrow() const { return left_; }
    [[nodiscard]] engine::Button* getRightArrow() const { return right_; }

private:
    void buildTop(float w);
    void buildPanel(float w);
    void showBackground(int house);
    void showCards(int house, float w);
    void releaseCards();

    int mainMapNum_ = 0;
    bool leaving_ = false;  // a scene change is on its way; later presses are ignored
    engine::Sprite* bg_ = nullptr;
    engine::Node* frame_ = nullptr;
    UIRoundView* round_ = nullptr;
    engine::Scale9Sprite* panel_ = nullptr;
    CardScrollView* cards_ = nullptr;
    engine::Button* home_ = nullptr;
    engine::Button* learn_ = nullptr;
    engine::Button* left_ = nullptr;
    engine::Button* right_ = nullptr;
};

}  // namespace pim
