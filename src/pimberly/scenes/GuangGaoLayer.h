#pragma once
// The title's overlay of links to the maker's other apps: a dimming layer that takes every touch,
// the recommendation picture with its close button and the link for game id 0, and a row of
// three more links (ids 1, 4 and 3). A link leaves the overlay open; only close removes it.
//
//   auto layer = std::make_unique<GuangGaoLayer>([this](int id) { goOtherGame(id); },
//                                                 [this] { closeGuangGao(); });
#include <functional>

#include "engine/scene/Node.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace pim {

class GuangGaoLayer : public engine::Node {
public:
    static constexpr int kZOrder = 9999;
    static constexpr int kGameIds[] = {0, 1, 4, 3};

    GuangGaoLayer(std::function<void(int gameid)> onGame, std::function<void()> onClose);

    [[nodiscard]] engine::Sprite* getPicture() const { return picture_; }
    [[nodiscard]] engine::Button* getCloseButton() const { return close_; }
    // The link button of a game id (0, 1, 4 or 3), else nullptr.
    [[nodiscard]] engine::Button* getGameButton(int gameid) const;

private:
    engine::Button* addGame(engine::Node* parent, const char* image, engine::Vec2 centre, int gameid);

    std::function<void(int)> onGame_;
    engine::Sprite* picture_ = nullptr;
    engine::Button* close_ = nullptr;
    engine::Button* games_[4] = {};
};

}  // namespace pim
