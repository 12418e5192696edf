/*
 * Shows the carousel in a centred frame and ends in one of two ways: a card tap reports a choice
 * to the panel, the close button reports nothing. Both ways share done_, so whichever comes first
 * wins and later taps do nothing.
 */
#include "pimberly/view/choosecard/ChooseCard.h"

#include <memory>

#include "core/effect/ButtonEffect.h"
#include "core/global/Globals.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/view/uiroundview/CardScrollView.h"

namespace pim {

ChooseCard::ChooseCard(PanelCallback callback, int houseIndex)
    : QYTipNode(true), callback_(std::move(callback)) {
    initChoose(houseIndex);
}

void ChooseCard::initChoose(int houseIndex) {
    const engine::Size win = engine::Director::instance().getWinSize();
    auto frame = engine::Scale9Sprite::create("image/Lumo_UI1_frameBG2.png", engine::Rect(80, 80, 10, 10));
    frame->setPreferredSize(kFrameSize);
    frame->setPosition(win.width / 2, win.height / 2);
    frame_ = addChild(std::move(frame));

    // The rect is given as left, bottom, right and top edges in screen units, not frame units: on
    // a 1024 × 768 screen it is 32, 134, 992, 634.
    const float left = win.width / 2 - kFrameSize.width / 2;
    const float bottom = win.height / 2 - kFrameSize.height / 2;
    auto scroll = std::make_unique<CardScrollView>(
        CardScrollView::Config{.size = kFrameSize,
                               .rect = {left, bottom, left + kFrameSize.width, bottom + kFrameSize.height},
                               .num = houseIndex,
                               .callback = [this](int card) { bijiao(card); }});
    scroll->setPosition(0, 0);
    scroll_ = frame_->addChild(std::move(scroll));
    scroll_->enterStep();  // the centre card moves from the start

    auto closeBtn = engine::Button::create("image/tk.png");
    closeBtn->setPosition(940, 480);
    closeBtn_ = frame_->addChild(std::move(closeBtn), 20);
    // Without the shared button effect the button still gets a plain click listener, so the dialog
    // can be closed either way.
    if (auto* effect = core::G().ButtonEffect.get()) {
        effect->addClickEffect(closeBtn_, [this] { close(); });
    } else {
        closeBtn_->addClickEventListener([this](engine::Widget*) { close(); });
    }
}

void ChooseCard::bijiao(int tappedCard) {
    if (done_)
        return;
    done_ = true;
    // Read before closeSelf, since the carousel belongs to this dialog's frame.
    const int card = scroll_->findCardByMainCard(CardScrollView::kCentreSeat);
    if (callback_)
        callback_(kStudyMode, card);
    closeSelf();
}

void ChooseCard::close() {
    if (done_)
        return;
    done_ = true;
    closeSelf();
}

}  // namespace pim
