/*
 * Builds the whole overlay in its constructor and then just reports taps through the two callbacks
 * it was given; it neither opens a page nor removes itself. The dimming layer goes in first, so
 * the picture and links are drawn over it. Children of the picture are placed in the picture's
 * coordinates, the lower row in those of the screen.
 */
#include "pimberly/scenes/GuangGaoLayer.h"

#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/view/PimButtons.h"

namespace pim {

GuangGaoLayer::GuangGaoLayer(std::function<void(int)> onGame, std::function<void()> onClose)
    : onGame_(std::move(onGame)) {
    const engine::Size win = engine::Director::instance().getWinSize();
    const float cx = win.width / 2;
    const float cy = win.height / 2;

    // Nothing beneath (the wheel, the advert button) can be used while the overlay shows.
    auto* dim = addChild(engine::LayerColor::create({0, 0, 0, 180}));
    // The blocker claims a touch whenever the dimming layer is visible. Once the layer is hidden,
    // the touch is refused and can reach what lies beneath.
    auto blocker = std::make_shared<engine::TouchListener>();
    blocker->swallow = true;
    blocker->holdsScreen = true;
    blocker->onBegan = [dim](const engine::Touch&) { return dim->isVisibleInTree(); };
    dim->addTouchListener(std::move(blocker));

    picture_ = addChild(engine::Sprite::create("image/set/en_shezhi_guanggaotu.png"), 9999);
    picture_->setPosition(cx, cy + 120);
    const engine::Size pic = picture_->getContentSize();

    close_ = picture_->addChild(engine::Button::create("image/tk.png"));
    // Measured from the picture's lower left corner, so the button's position is 10 to the right
    // of the picture's edge.
    close_->setPosition(pic.width + 10, pic.height - 60);
    PimButtons::addClick(close_, std::move(onClose));
    // Laid out from the picture's own size: half the screen's width runs off the picture on a
    // screen wider than 4:3.
    games_[0] = addGame(picture_, "image/set/en_tuijian_02.png", {pic.width / 2, 50}, 0);

    // Slot i must hold the button for kGameIds[i], as getGameButton pairs them by index: slot 2 is
    // id 4, slot 3 is id 3. On a screen 960 wide the row sits at x 220, 480 and 740.
    games_[1] = addGame(this, "image/set/cn_tuijian_03.png", {cx - 260, 120}, 1);
    games_[2] = addGame(this, "image/set/en_tuijian_07.png", {cx, 120}, 4);
    games_[3] = addGame(this, "image/set/en_tuijian_05.png", {cx + 260, 120}, 3);
}

engine::Button* GuangGaoLayer::addGame(engine::Node* parent, const char* image, engine::Vec2 centre,
                                       int gameid) {
    auto* button = parent->addChild(engine::Button::create(image));
    button->setPosition(centre);
    // Captures this, which outlives the button because the button is a descendant of the layer. An
    // empty callback makes the tap do nothing.
    PimButtons::addClick(button, [this, gameid] {
        if (onGame_)
            onGame_(gameid);
    });
    return button;
}

engine::Button* GuangGaoLayer::getGameButton(int gameid) const {
    for (int i = 0; i < 4; ++i)
        if (kGameIds[i] == gameid)
            return games_[i];
    return nullptr;
}

}  // namespace pim
