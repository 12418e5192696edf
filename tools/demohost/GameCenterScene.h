#pragma once
// The host's game centre: a plain scene with one big button for the word-card game. The button
// asks the host to fetch and start the game; the core shows a new one of these when the player
// comes back. Each visit logs what of the game is still in memory.
//
//   director.runWithScene(std::make_unique<demohost::GameCenterScene>(host));
#include "core/base/BaseScene.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace demohost {

class DemoHost;

class GameCenterScene : public core::BaseScene {
public:
    static constexpr const char* kName = "GameCenter";

    explicit GameCenterScene(DemoHost& host);

    void onEnter() override;

    [[nodiscard]] engine::Button* getGameButton() const { return gameButton_; }
    [[nodiscard]] engine::Label* getStatus() const { return status_; }

private:
    void build();
    void onGameButton();

    DemoHost* host_;  // outlives every scene
    engine::Button* gameButton_ = nullptr;
    engine::Label* status_ = nullptr;
};

}  // namespace demohost
