/*
 * Shows one rich label on demand and logs its measured size and the pieces clicked. Two buttons
 * drive create and remove, and create begins with remove, so at most one label hangs in the scene.
 * The scene owns the label; label_ only points at it and is null while there is none.
 */
#include "core/view/testRichLabel.h"

#include "core/global/GlobalClient.h"
#include "core/view/RichLabel.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"

namespace core {
namespace {

constexpr float kButtonY = 125;
constexpr engine::Size kButtonSize{50, 50};

}  // namespace

testRichLabel::testRichLabel() {
    setName(kName);
    const float w = engine::Director::instance().getWinSize().width;
    // With centres 80 apart and buttons 50 wide, a gap of 30 stays between the two.
    createBtn_ = makeButton("创建", w - 200);
    createBtn_->addClickEventListener([this](engine::Widget*) { create(); });
    removeBtn_ = makeButton("删除", w - 120);
    removeBtn_->addClickEventListener([this](engine::Widget*) { remove(); });
}

engine::Button* testRichLabel::makeButton(const char* title, float x) {
    auto button = engine::Button::create(corePicture("img/ui00_all_promptX.png"));
    button->setScale9Enabled(true);
    button->setContentSize(kButtonSize);
    button->setTitleText(title);
    button->setPressedActionEnabled(true);
    button->setZoomScale(0.2f);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(x, kButtonY);
    return addChild(std::move(button));
}

void testRichLabel::create() {
    remove();
    std::string twelve;
    for (int i = 0; i < 12; ++i)
        twelve += "哈";
    // An array holding a single record; its colour reads as red 15, green 255, blue 255.
    const engine::Json pieces = engine::Json::array({{{"color", "0FFFFF"}, {"text", twelve}}});
    // The row is only twice the font size wide, so the twelve characters have to wrap. The pieces
    // go in encoded, since str takes text.
    auto label = std::make_unique<RichLabel>(
        engine::Json{{"str", engine::encodeJson(pieces)}, {"fontSize", 30}, {"rowWidth", 60}});
    label->setClickEventListener([](engine::Button*, const engine::Json& piece) {
        engine::log("testRichLabel 点击: " + piece.value("text", std::string()) +
                    " tag:" + piece["tag"].dump() + " number:" + piece["number"].dump());
        if (piece["number"] == 999)
            engine::log("预约事件");
    });
    label->setPosition(20, engine::Director::instance().getWinSize().height - 50);
    label_ = addChild(std::move(label));
    engine::log("testRichLabel realHeight:" + std::to_string(label_->getRealHeight()) +
                " realWidth:" + std::to_string(label_->getRealWidth()));
}

void testRichLabel::remove() {
    if (!label_)
        return;
    label_->removeFromParent(true);
    // The pointer must not outlive the label: the next create calls remove again, which returns
    // early on null.
    label_ = nullptr;
}

}  // namespace core
