#pragma once
// A quiz card of the picture test: the picture of one card (by its key "house_card"), or its
// back. While choosable, pressing the picture grows it a little and a click hands the card to
// the test panel. Flips turn the card edge-on, change the face and turn it back.
//
//   auto* c = panel->addChild(std::make_unique<pim::Cardx>(pim::Cardx::Config{"3_7", onChosen}));
//   c->goAroundForNectCard("5_2");   // new picture after 1 s, choosable after 1.5 s
//   c->goAround();                   // face down
#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Button;
}

namespace pim {

class Cardx : public engine::Node {
public:
    static constexpr float kHalfTurn = 0.5f;
    static constexpr float kPressScale = 1.1f;
    static constexpr int kFlipTag = 7101;

    struct Config {
        std::string mark;                      // the card key it is made with
        std::function<void(Cardx*)> callBack;  // given the card when it is chosen
    };
    explicit Cardx(Config cfg);

    // Flips face down (1 s).
    void goAround();
    // Flips to the key's picture (1 s) and becomes choosable 0.5 s after the turn. The slot is
    // not used.
    void goAroundForNectCard(const std::string& key, int slot = 0);
    // The face becomes a push button with the key's picture, at once.
    void changeCard(const std::string& key);
    // The face becomes the back, at once.
    void goBackFace();
    // The hint's flip: as goAround, when the card shows a picture or is turning to one.
    void helpGoBackFace();

    [[nodiscard]] const std::string& getMark() const { return mark; }
    [[nodiscard]] engine::Node* getFace() const { return card; }
    // The key of the picture shown, or "" while the back shows.
    [[nodiscard]] const std::string& shownKey() const { return shownKey_; }
    [[nodiscard]] bool showsPicture() const { return !shownKey_.empty(); }
    [[nodiscard]] bool isFlipping() const { return getActionByTag(kFlipTag) != nullptr; }

    std::string mark;
    std::function<void(Cardx*)> callBack;
    engine::Node* card = nullptr;  // the face now shown
    bool notClick = true;          // true while the card may be chosen
    bool onOpen = false;           // turned face down by the hint in this question

private:
    void flip(std::function<void()> swapFace, std::function<void()> afterTurn = {});
    void setFace(std::unique_ptr<engine::Node> face);

    std::string shownKey_;
    std::string targetKey_;  // the face the card shows once its flip ends ("" for the back)
};

}  // namespace pim
