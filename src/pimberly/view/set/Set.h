#pragma once
// The settings dialog, opened from the map: four pages behind four tabs (the parents' page, the
// reminder interval, the music and sound switches with the device id, a recommendation). Every
// change is saved in the player record at once; there is no confirm or cancel.
//
//   core::G().GFuncs->showWin(std::make_unique<Set>());
//   set->changePage(3); set->setMusicBtn(true);
#include <array>
#include <map>
#include <string>

#include "core/view/tip/QYTipNode.h"

namespace engine {
class Button;
class Node;
class Scale9Sprite;
}  // namespace engine

namespace pim {

class PimPlayer;

class Set : public core::QYTipNode {
public:
    static constexpr engine::Size kPanelSize{934, 561};
    static constexpr int kPages = 4;

    Set();

    void UIinit();
    void onExit() override;

    // Shows page num (1..4); the page shown already changes nothing.
    void changePage(int num);
    // Chooses interval num (1..3: 10, 20, 30 minutes) and saves, also when nothing changed.
    void changeBtn(int num);
    // With click true they flip their switch and save; otherwise they show the stored state.
    void setMusicBtn(bool click);
    void setSoundBtn(bool click);
    // The other-apps page with platform key "0" and os type "ios" on every platform.
    void goOtherGame(int gameid);
    void close();

    [[nodiscard]] int getRedNum() const { return redNum_; }
    [[nodiscard]] engine::Scale9Sprite* getPanel() const { return bg_; }
    [[nodiscard]] engine::Button* getTab(int i) const { return setItem_.at(i - 1); }
    [[nodiscard]] engine::Node* getPage(int i) const { return session_.at(i - 1); }
    [[nodiscard]] engine::Button* getMinite(int i) const { return minites_.at(i - 1); }
    [[nodiscard]] engine::Button* getMusicSwitch() const { return setMusic_; }
    [[nodiscard]] engine::Button* getSoundSwitch() const { return setSound_; }
    [[nodiscard]] engine::Button* getCloseButton() const { return close_; }
    [[nodiscard]] engine::Button* getRecommendButton() const { return recommend_; }

    // The image a switch or an interval button shows now.
    [[nodiscard]] std::string imageOf(const engine::Button* button) const;

    // The id line of the sound page: "ID : " + device id, and " | A:" + channel with the SDK.
    [[nodiscard]] static std::string idText();

private:
    void addTabs();
    void moveTab(int num, float dy);
    engine::Node* addPageNode(int num);
    void buildIntervalPage();
    void buildSoundPage();
    void buildRecommendPage();
    [[nodiscard]] PimPlayer* player() const;
    void showImage(engine::Button* button, const std::string& image);

    engine::Scale9Sprite* bg_ = nullptr;
    engine::Button* close_ = nullptr;
    engine::Button* recommend_ = nullptr;
    std::array<engine::Button*, kPages> setItem_{};
    std::array<float, kPages> tabY_{};  // where each tab's moves lead
    std::array<engine::Node*, kPages> session_{};
    std::array<engine::Button*, 3> minites_{};
    engine::Button* setMusic_ = nullptr;
    engine::Button* setSound_ = nullptr;
    int redNum_ = 1;
    std::map<const engine::Button*, std::string> images_;
};

}  // namespace pim
