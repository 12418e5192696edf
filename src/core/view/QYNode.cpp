/*
 * Builds a panel from a background, an optional title image and a close button, and keeps plain
 * pointers to these children, which the node tree owns. The constructor and the setters that
 * replace a part lay it out for the whole screen, so setViewSize has to come after them to fit the
 * parts to a smaller panel. Clicks on the close button end in the function given to onClose.
 */
#include "core/view/QYNode.h"

#include "core/effect/ButtonEffect.h"
#include "core/global/GlobalClient.h"
#include "core/global/Globals.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace core {

QYNode::QYNode(std::optional<std::string> titleImg, const std::string& bgImg, const engine::Rect& capInsets,
               const std::string& closeImg) {
    const engine::Size win = screen();
    // Added before the title and the button, so at the same z-order it lies beneath them.
    bg = addChild(engine::Scale9Sprite::create(corePicture(bgImg), capInsets));
    bg->setAnchorPoint({0, 0});
    bg->setPosition(0, 0);
    bg->setContentSize(win);
    if (titleImg && !titleImg->empty()) {
        title = addChild(engine::Sprite::create(corePicture(*titleImg)));
        title->setAnchorPoint({0.5f, 0.5f});
        title->setPosition(titlePoint(win));
    }
    makeCloseBtn(closeImg, closePoint(win));
    showCloseBtn(true);
}

engine::Size QYNode::screen() {
    return engine::Director::instance().getWinSize();
}

// For a 480 by 300 panel the title lands at (240, 260) and the close button at (420, 260).
engine::Vec2 QYNode::titlePoint(engine::Size panel) {
    return {panel.width / 2, panel.height - kTitleDrop};
}

engine::Vec2 QYNode::closePoint(engine::Size panel) {
    return {panel.width - kCloseInset, panel.height - kTitleDrop};
}

void QYNode::makeCloseBtn(const std::string& url, engine::Vec2 at) {
    if (closeBtn)
        closeBtn->removeFromParent(true);
    closeBtn = addChild(engine::Button::create(corePicture(url)));
    closeBtn->setAnchorPoint({0.5f, 0.5f});
    closeBtn->setPosition(at);
    // closeFun is looked up at the moment of the click, so onClose may be called after the button
    // is made, and its function survives a change of button.
    auto onClick = [this] {
        if (closeFun)
            closeFun();
    };
    if (auto& effect = G().ButtonEffect)
        effect->addClickEffect(closeBtn, onClick);
    else
        closeBtn->addClickEventListener([onClick](engine::Widget*) { onClick(); });
}

void QYNode::showCloseBtn(bool visible) {
    showClose = visible;
    if (closeBtn)
        closeBtn->setVisible(visible);
}

void QYNode::setBgImg(const std::string& url, const engine::Rect& capInsets) {
    if (bg)
        bg->removeFromParent(true);
    // The title and button already exist here; without the low z-order the new background would be
    // added on top of them.
    bg = addChild(engine::Scale9Sprite::create(corePicture(url), capInsets), kBgZOrder);
    bg->setAnchorPoint({0, 0});
    bg->setPosition(0, 0);
    bg->setContentSize(screen());
}

void QYNode::setCloseBtn(const std::string& url) {
    makeCloseBtn(url, closePoint(screen()));
    // The new button is shown even if the old one had been hidden.
    showCloseBtn(true);
}

void QYNode::setTitleStr(const std::string& str) {
    if (title)
        title->removeFromParent(true);
    // Also works on a panel built without a title.
    title = addChild(engine::Sprite::create(corePicture(str)));
    title->setAnchorPoint({0.5f, 0.5f});
    title->setPosition(titlePoint(screen()));
}

void QYNode::setLocalP(engine::Node* child, float x, float y) const {
    if (!child) {
        engine::logError("QYNode:setLocalP child 为空");
        return;
    }
    child->setPosition(getPosition() + engine::Vec2{x, y});
}

void QYNode::setViewSize(engine::Size size, bool iscenter) {
    setContentSize(size);
    if (bg)
        bg->setContentSize(size);
    if (title)
        title->setPosition(titlePoint(size));
    if (closeBtn)
        closeBtn->setPosition(closePoint(size));
    if (iscenter) {
        // A 480 by 300 panel on a 960 by 640 screen is put at (240, 170).
        const engine::Size win = screen();
        setPosition((win.width - size.width) / 2, (win.height - size.height) / 2);
    }
}

}  // namespace core
