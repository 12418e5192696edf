#pragma once
// The card chooser: a dimmed dialog holding the house's fan carousel. A tap on any card starts
// the study at the card in the carousel's centre seat, through the panel callback with mode 2;
// the close button leaves the choose panel as it was.
//
//   core::G().GFuncs->showWin(std::make_unique<pim::ChooseCard>(panelCallback, houseIndex));
#include <functional>

#include "core/view/tip/QYTipNode.h"

namespace engine {
class Button;
class Scale9Sprite;
}  // namespace engine

namespace pim {

class CardScrollView;

class ChooseCard : public core::QYTipNode {
public:
    using PanelCallback = std::function<void(int mode, int cardIndex)>;
    static constexpr engine::Size kFrameSize{960, 500};
    static constexpr int kStudyMode = 2;

    ChooseCard(PanelCallback callback, int houseIndex);

    void initChoose(int houseIndex);
    // The carousel's tap report; the tapped number is not used, the centre card is.
    void bijiao(int tappedCard);
    void close();

    [[nodiscard]] CardScrollView* getCarousel() const { return scroll_; }
    [[nodiscard]] engine::Scale9Sprite* getFrame() const { return frame_; }
    [[nodiscard]] engine::Button* getCloseButton() const { return closeBtn_; }

private:
    PanelCallback callback_;
    CardScrollView* scroll_ = nullptr;
    engine::Scale9Sprite* frame_ = nullptr;
    engine::Button* closeBtn_ = nullptr;
    bool done_ = false;
};

}  // namespace pim
