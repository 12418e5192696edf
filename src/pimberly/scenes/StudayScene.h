#pragma once
// The study screen of one house: the choose panel, the study panel and the test panel, one on
// screen at a time, switched by sliding; home and book buttons, and a back button while the
// study or test panel shows. Every panel gets the same panel callback (mode, cardIndex):
// mode 1 the test panel, 2 the study panel from that card, 3 the choose panel.
//
//   replaceScene(std::make_unique<pim::StudayScene>(pim::StudayScene::Config{.mark = 3, .comeSceneName =
//   "MapScene"})); replaceScene(std::make_unique<pim::StudayScene>(pim::StudayScene::Config{.mark = 3, .card
//   = 7, .choose = 2}));
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/BaseScene.h"
#include "engine/scene/Scheduler.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace pim {

class ChoseStuday;
class StudayNode;
class TestNode;

class StudayScene : public core::BaseScene {
public:
    static constexpr int kTestMode = 1;
    static constexpr int kStudyMode = 2;
    static constexpr int kChooseMode = 3;
    static constexpr float kSlideTime = 0.3f;
    static constexpr float kSwitchDelay = 0.08f;

    struct Config {
        int mark = 1;                              // houseIndex
        int card = 1;                              // cardIndex
        std::optional<int> choose;                 // the mode to enter at once (the card book: 2)
        std::optional<std::string> comeSceneName;  // "MapScene" from the house-entry dialog
    };
    explicit StudayScene(Config cfg);
    ~StudayScene() override;

    void initUI();
    void onEnter() override;
    void changeStudyMode(int num, int num2 = 0);
    // The panel callback of all three panels.
    void setChooseValue(int num, int num2);
    void startStuday(int num) {}
    void dispose();
    void onExit() override;

    [[nodiscard]] int getMark() const { return mark_; }
    [[nodiscard]] int getCard() const { return card_; }
    [[nodiscard]] int getOnChose() const { return onChose_; }
    [[nodiscard]] const std::optional<std::string>& getComeSceneName() const { return comeSceneName_; }
    [[nodiscard]] engine::Node* getPanel(int mode) const;
    [[nodiscard]] TestNode* getTestPanel() const { return test_; }
    [[nodiscard]] StudayNode* getStudyPanel() const { return study_; }
    [[nodiscard]] ChoseStuday* getChoosePanel() const { return chose_; }
    [[nodiscard]] engine::Button* getBackButton() const { return back_; }
    [[nodiscard]] engine::Button* getHomeButton() const { return home_; }
    [[nodiscard]] engine::Button* getBookButton() const { return book_; }
    [[nodiscard]] size_t pendingSwitches() const;

private:
    void slideIn(int mode, int cardIndex);
    void backToChoose();
    void after(float delay, std::function<void()> fn);
    void cancelPending();
    void onBack();
    void toMap();
    void toBook();
    engine::Button* addButton(const char* image, engine::Vec2 at, void (StudayScene::*onClick)());

    int mark_;
    int card_;
    std::optional<int> choose_;
    std::optional<std::string> comeSceneName_;
    int onChose_ = kChooseMode;
    std::array<engine::Node*, 4> stuNode_{};  // by mode number; 0 unused
    TestNode* test_ = nullptr;
    StudayNode* study_ = nullptr;
    ChoseStuday* chose_ = nullptr;
    engine::Button* back_ = nullptr;
    engine::Button* home_ = nullptr;
    engine::Button* book_ = nullptr;
    std::vector<engine::Scheduler::Handle> pending_;
};

}  // namespace pim
