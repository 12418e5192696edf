#pragma once
// A framed panel: a nine-slice background over the panel's rectangle, an optional title image
// and a close button near the top-right corner. Until setViewSize gives the panel a size of its
// own (zero at first) its parts are laid out for a panel the size of the screen; setViewSize
// resizes the background, moves the title and the close button to the new top edge and, unless
// told otherwise, centres the panel on the screen.
//
//   auto* panel = dialog->addChild(std::make_unique<core::QYNode>("ui00_all_promptB1.png"));
//   panel->setViewSize({480, 300});
//   panel->onClose([dialog] { dialog->closeSelf(); });
#include <functional>
#include <optional>
#include <string>

#include "core/base/BaseNode.h"

namespace engine {
class Button;
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace core {

class QYNode : public BaseNode {
public:
    static constexpr const char* kDefaultBg = "img/ui00_all_bg1.png";
    static constexpr const char* kDefaultClose = "img/ui00_all_buttonW_close.png";
    static constexpr engine::Rect kDefaultCapInsets{30, 80, 10, 10};
    static constexpr float kTitleDrop = 40;   // title and close button below the top edge
    static constexpr float kCloseInset = 60;  // close button left of the right edge
    static constexpr int kBgZOrder = -10;

    explicit QYNode(std::optional<std::string> title = std::nullopt, const std::string& bgImg = kDefaultBg,
                    const engine::Rect& capInsets = kDefaultCapInsets,
                    const std::string& closeImg = kDefaultClose);

    void onClose(std::function<void()> fun) { closeFun = std::move(fun); }
    void showCloseBtn(bool visible);
    // An empty rectangle is the middle third of the image.
    void setBgImg(const std::string& url, const engine::Rect& capInsets = {});
    void setCloseBtn(const std::string& url);
    // The title image's name (an image, not a text).
    void setTitleStr(const std::string& str);
    // Places a node that lies beside the panel, in the same parent, at (x, y) from the panel's
    // bottom-left corner.
    void setLocalP(engine::Node* child, float x, float y) const;
    void setViewSize(engine::Size size, bool iscenter = true);
    void setViewSize(float w, float h, bool iscenter = true) { setViewSize(engine::Size{w, h}, iscenter); }

    [[nodiscard]] engine::Scale9Sprite* getBg() const { return bg; }
    [[nodiscard]] engine::Sprite* getTitle() const { return title; }
    [[nodiscard]] engine::Button* getCloseBtn() const { return closeBtn; }
    [[nodiscard]] bool isShowClose() const { return showClose; }

private:
    void makeCloseBtn(const std::string& url, engine::Vec2 at);
    [[nodiscard]] static engine::Vec2 titlePoint(engine::Size panel);
    [[nodiscard]] static engine::Vec2 closePoint(engine::Size panel);
    [[nodiscard]] static engine::Size screen();

    engine::Scale9Sprite* bg = nullptr;
    engine::Sprite* title = nullptr;
    engine::Button* closeBtn = nullptr;
    std::function<void()> closeFun;
    bool showClose = true;
};

}  // namespace core
