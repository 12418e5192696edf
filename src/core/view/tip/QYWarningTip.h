#pragma once
// A modal confirm dialog: a message (a text or a node) on a framed panel and a centred row of
// buttons, each with its own callback; every button closes the dialog. setInfo builds it and
// returns it, so that making, configuring and showing chain. A configuration without a message
// or without callbacks is a caller's mistake: setInfo throws std::invalid_argument and the
// dialog is not built. While it lives the core resource folder "coreres" is on the search paths.
//
//   core::QYWarningTip::Config cfg;
//   cfg.info = std::string("确定要删除吗？");
//   cfg.funs = {[] { erase(); }, {}};  // the second button only closes
//   core::G().GFuncs->showWin(core::QYWarningTip::create(std::move(cfg)));
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/view/tip/QYTipNode.h"

namespace engine {
class Button;
}

namespace core {

class QYNode;

class QYWarningTip : public QYTipNode {
public:
    static constexpr const char* kDefaultBtn = "ui_title_buttonD3.png";
    static constexpr const char* kDefaultBtnBack = "ui00_all_buttonA1.png";
    static constexpr const char* kCoreFolder = "coreres";
    // The text label on each default button ("确定", "取消").
    static constexpr const char* kBtnTextName = "btnText";

    // The message: nothing (required, so setInfo fails), a text, or a node to show.
    using Info = std::variant<std::monostate, std::string, std::unique_ptr<engine::Node>>;

    struct Config {
        Info info;
        std::optional<std::vector<std::function<void()>>> funs;  // required; one per button by position
        std::optional<std::vector<std::string>> btns;            // face images; their number is the buttons'
        std::vector<std::optional<std::string>> btnImg;          // background images by position
        std::vector<std::optional<float>> scales;                // face scales by position
        std::optional<engine::Size> viewSize;
        std::optional<std::string> titleImg;
        std::optional<std::string> bgImg;
        std::optional<engine::Rect> bgCapInsets;
        std::optional<bool> showCloseBtn;
        std::optional<float> btngaps;
        std::optional<engine::Size> btnSize;
        std::optional<engine::Color3B> infoColor;
    };

    QYWarningTip();

    // Makes a dialog and builds it: new():setInfo(cfg).
    [[nodiscard]] static std::unique_ptr<QYWarningTip> create(Config cfg);

    // Builds the dialog from the configuration (the defaults written into it) and returns it.
    QYWarningTip* setInfo(Config cfg);
    // The background image of button `index` (from 1).
    [[nodiscard]] std::string getBtnBack(int index) const;

    [[nodiscard]] const Config& getCfg() const { return cfg; }
    [[nodiscard]] QYNode* getPanel() const { return node; }
    [[nodiscard]] engine::Node* getInfoNode() const { return infoNode_; }
    [[nodiscard]] const std::vector<engine::Button*>& getButtons() const { return buttons_; }

    ~QYWarningTip() override;

    void onCleanup() override;

private:
    using QYTipNode::setInfo;  // the record form is not this dialog's: it needs callbacks

    void writeDefaults();
    void addInfo();
    void addButtons();

    Config cfg;
    QYNode* node = nullptr;
    engine::Node* infoNode_ = nullptr;
    std::vector<engine::Button*> buttons_;
    bool built_ = false;
    bool onSearchPath_ = false;
    bool defaultBtns_ = false;
};

}  // namespace core
