#pragma once
// The play-time reminder: says how long the child has played and asks them to rest, with two
// links to the maker's other apps. Once it leaves the screen, by its close button or with its
// scene, the count starts again from 0.
//
//   core::G().GFuncs->showWin(std::make_unique<RemindDialog>(10));
#include "core/view/tip/QYTipNode.h"

namespace engine {
class Button;
class Label;
class Scale9Sprite;
}  // namespace engine

namespace pim {

class RemindDialog : public core::QYTipNode {
public:
    static constexpr engine::Size kFrameSize{530, 470};

    explicit RemindDialog(int times = 10);

    // The other-apps page for the game id, with platform key "0" and os type "ios" everywhere.
    void gotoOtherGame(int gameid);
    // The dialog goes; counting starts again from 0.
    void close();
    // However the dialog leaves (its close button or its scene), the count starts again.
    void onExit() override;

    // "已经游戏10分钟了,注意休息哦!" for 10 minutes.
    [[nodiscard]] static std::string reminderText(int minutes);

    [[nodiscard]] engine::Scale9Sprite* getFrame() const { return frame_; }
    [[nodiscard]] engine::Button* getCloseButton() const { return close_; }
    [[nodiscard]] engine::Button* getGameButton(int gameid) const { return gameid == 1 ? game1_ : game0_; }
    [[nodiscard]] engine::Label* getText() const { return text_; }

private:
    engine::Scale9Sprite* frame_ = nullptr;
    engine::Button* close_ = nullptr;
    engine::Button* game1_ = nullptr;
    engine::Button* game0_ = nullptr;
    engine::Label* text_ = nullptr;
};

}  // namespace pim
