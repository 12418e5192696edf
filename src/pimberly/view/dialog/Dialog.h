#pragma once
// The game's numbered notices over a dimming layer of their own: form 4 (the house is learnt, go
// to the test), form 5 (learn first, then the test) and form 6 (a test's result). Forms 4 and 5
// close at the start of any touch; form 6 only by its button, letting other touches through.
// Closing forms 4 and 6 calls the callback with 3, the choose panel's mode.
//
//   showWin(std::make_unique<pim::Dialog>(pim::Dialog::Config{.num = 5}));
//   showWin(std::make_unique<pim::Dialog>(pim::Dialog::Config{
//       .num = 6, .mark = 3, .callback = panel, .rnums = 12, .wnums = 3, .tnums = 125}));
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Button;
class Label;
class LayerColor;
class Scale9Sprite;
}  // namespace engine

namespace core {
class NumNode;
}

namespace pim {

class Dialog : public engine::Node {
public:
    static constexpr engine::Color3B kTextColor{60, 40, 39};
    static constexpr int kBackToChoose = 3;

    struct Config {
        int num = 0;
        int mark = 0;                       // houseIndex (form 4)
        std::function<void(int)> callback;  // given a mode number (forms 4 and 6)
        std::optional<long long> rnums, wnums, tnums;
        std::optional<engine::Color3B> color;
    };
    // Accuracy in per cent, rounded up; 0 with no answers.
    [[nodiscard]] static int accuracy(long long right, long long wrong);
    // Whole seconds as minutes and seconds.
    struct Clock {
        long long minutes = 0, seconds = 0;
    };
    [[nodiscard]] static Clock clockOf(long long seconds);
    // Text 9 with the house's name in place of its "%s".
    [[nodiscard]] static std::string learntNotice(int houseIndex);

    explicit Dialog(Config cfg);

    void UIinit(const Config& param);
    void initTouch();
    void initBg(float width, float height);
    void lineCome() {}
    void close();

    [[nodiscard]] int getNum() const { return num_; }
    [[nodiscard]] bool isOnClose() const { return onClose_; }
    [[nodiscard]] engine::LayerColor* getNodeLayer() const { return nodeLayer_; }
    [[nodiscard]] engine::Scale9Sprite* getImgNode() const { return imgNode_; }
    [[nodiscard]] engine::Size getImgSize() const { return imgSize_; }
    [[nodiscard]] engine::Label* getText() const { return text_; }
    [[nodiscard]] engine::Button* getButton() const { return button_; }
    [[nodiscard]] core::NumNode* getAccuracyNum() const { return accuracy_; }
    [[nodiscard]] core::NumNode* getRightNum() const { return right_; }
    [[nodiscard]] core::NumNode* getWrongNum() const { return wrong_; }
    [[nodiscard]] core::NumNode* getMinutesNum() const { return minutes_; }
    [[nodiscard]] core::NumNode* getSecondsNum() const { return seconds_; }
    [[nodiscard]] engine::Node* getMinutesSign() const { return minutesSign_; }
    [[nodiscard]] engine::Node* getPercentSign() const { return percent_; }

private:
    void buildLearnt(const Config& param);
    void buildLearnFirst();
    void buildResult(const Config& param);
    [[nodiscard]] std::string shownNumbers() const;
    engine::Label* addText(engine::Node* parent, const std::string& text, float size, engine::Color3B color,
                           engine::Vec2 at);

    int num_;
    int mark_;
    std::function<void(int)> callback_;
    bool onClose_ = false;
    bool closed_ = false;
    engine::LayerColor* nodeLayer_ = nullptr;
    engine::Scale9Sprite* imgNode_ = nullptr;
    engine::Size imgSize_;
    engine::Label* text_ = nullptr;
    engine::Button* button_ = nullptr;
    core::NumNode* accuracy_ = nullptr;
    core::NumNode* right_ = nullptr;
    core::NumNode* wrong_ = nullptr;
    core::NumNode* minutes_ = nullptr;
    core::NumNode* seconds_ = nullptr;
    engine::Node* minutesSign_ = nullptr;
    engine::Node* percent_ = nullptr;
};

}  // namespace pim
