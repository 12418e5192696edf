/*
 * Builds a confirm dialog in one pass: setInfo checks the configuration, keeps it in cfg, puts the
 * resource folder on the search paths, fills the gaps with defaults, then lays out panel, message
 * and buttons from that cfg. The panel comes first because message and buttons are both placed
 * from its position and size. A click runs the callback kept in cfg and then closes the dialog
 * through the base class. The flag onSearchPath_ ties the folder's removal to its adding, whether
 * clean-up or the destructor gets there first.
 */
#include "core/view/tip/QYWarningTip.h"

#include <iterator>
#include <stdexcept>

#include "core/effect/ButtonEffect.h"
#include "core/global/GlobalClient.h"
#include "core/global/Globals.h"
#include "core/view/QYNode.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace core {
namespace {

constexpr float kInfoFontSize = 24;
constexpr float kInfoSideMargin = 20;
constexpr float kInfoTopDrop = 130;
constexpr float kButtonRowY = 40;
// The default faces are blank: their texts tell yes from no.
constexpr const char* kDefaultBtnTexts[] = {"确定", "取消"};
constexpr float kBtnTextSize = 28;
constexpr engine::Color3B kBtnTextColor{93, 64, 55};  // dark brown reads on the orange face

// Looks up an entry by a position counted from 1. A position outside the list and an unset entry
// both give nullptr, so lists may be short: with two scales, index 2 reads list[1] and index 3
// gives nullptr. The pointer goes into the list itself and holds only while the list is unchanged.
template <class T>
const T* at(const std::vector<std::optional<T>>& list, int index) {
    if (index < 1 || index > static_cast<int>(list.size()) || !list[index - 1])
        return nullptr;
    return &*list[index - 1];
}

}  // namespace

QYWarningTip::QYWarningTip() : QYTipNode(true) {}

std::unique_ptr<QYWarningTip> QYWarningTip::create(Config cfg) {
    auto tip = std::make_unique<QYWarningTip>();
    tip->setInfo(std::move(cfg));
    return tip;
}

// A throw leaves built_ false and cfg untouched, so a later call can still build this dialog. Only
// the kind of message is checked: an empty string passes, a null node does not.
QYWarningTip* QYWarningTip::setInfo(Config config) {
    if (built_) {
        engine::logError("QYWarningTip:setInfo 已经设置过, 不再重建");
        return this;
    }
    // Checked before anything is touched, so a refused dialog leaves no folder on the list.
    if (std::holds_alternative<std::monostate>(config.info))
        throw std::invalid_argument("提示信息不能为空...");
    if (const auto* n = std::get_if<std::unique_ptr<engine::Node>>(&config.info); n && !*n)
        throw std::invalid_argument("提示信息不能为空...");
    if (!config.funs)
        throw std::invalid_argument("回调函数不能为空...");
    cfg = std::move(config);
    built_ = true;
    // Must come before the panel and buttons are made: the default image names are bare file
    // names, found through the search paths.
    if (auto& gc = G().GlobalClient) {
        gc->addCorePath(kCoreFolder);
        gc->addCorePathToSearch();
        onSearchPath_ = true;
    }
    writeDefaults();

    node = addChild(std::make_unique<QYNode>(cfg.titleImg, "ui00_all_bg1.png", QYNode::kDefaultCapInsets,
                                             "ui00_all_buttonW_close.png"),
                    0);
    node->showCloseBtn(*cfg.showCloseBtn);
    node->setBgImg(*cfg.bgImg, *cfg.bgCapInsets);
    node->setViewSize(*cfg.viewSize);
    addInfo();
    addButtons();
    return this;
}

// Afterwards the layout fields can be dereferenced without a check, as setInfo, addInfo and
// addButtons do. defaultBtns_ marks that the faces were filled in here; a caller who names the
// same image gets no text labels.
void QYWarningTip::writeDefaults() {
    // Without a button nothing could ever close the modal dialog.
    if (cfg.btns && cfg.btns->empty()) {
        engine::logError("QYWarningTip:setInfo btns 为空, 用默认的两个按钮");
        cfg.btns.reset();
    }
    if (!cfg.btns) {
        cfg.btns = std::vector<std::string>{kDefaultBtn, kDefaultBtn};
        defaultBtns_ = true;
    }
    if (!cfg.viewSize)
        cfg.viewSize = engine::Size{480, 300};
    if (!cfg.titleImg)
        cfg.titleImg = "ui00_all_promptB1.png";
    if (!cfg.bgImg)
        cfg.bgImg = "quillorylogin2_framebg.png";
    if (!cfg.bgCapInsets)
        cfg.bgCapInsets = engine::Rect{60, 100, 10, 10};
    if (!cfg.showCloseBtn)
        cfg.showCloseBtn = false;
    if (!cfg.btngaps)
        cfg.btngaps = 15;
    if (!cfg.btnSize)
        cfg.btnSize = engine::Size{150, 60};
    if (!cfg.infoColor)
        cfg.infoColor = engine::Color3B::white();
}

std::string QYWarningTip::getBtnBack(int index) const {
    const std::string* img = at(cfg.btnImg, index);
    return img ? *img : kDefaultBtnBack;
}

void QYWarningTip::addInfo() {
    const engine::Vec2 origin = node->getPosition();
    const engine::Size panel = node->getContentSize();
    if (auto* text = std::get_if<std::string>(&cfg.info)) {
        auto* label = addChild(engine::Label::create(*text, "", kInfoFontSize,
                                                     {panel.width - 2 * kInfoSideMargin, panel.height}));
        label->setColor(*cfg.infoColor);
        label->setAnchorPoint({0, 1});
        // The anchor is the label's top left corner. On the default 480 by 300 panel the text is
        // 440 wide and starts 20 from the left edge, 170 above the lower one.
        label->setPosition(origin.x + kInfoSideMargin, origin.y + panel.height - kInfoTopDrop);
        infoNode_ = label;
    } else if (auto* made = std::get_if<std::unique_ptr<engine::Node>>(&cfg.info)) {
        // The node moves out of cfg, whose info then holds a null pointer; infoNode_ is the way to
        // reach it.
        infoNode_ = addChild(std::move(*made));
        const engine::Size size = infoNode_->getContentSize();
        infoNode_->setPosition(origin.x + (panel.width - size.width) / 2,
                               origin.y + (panel.height - size.height) / 2);
    }
}

void QYWarningTip::addButtons() {
    const std::vector<std::string>& faces = *cfg.btns;
    const int n = static_cast<int>(faces.size());
    const engine::Size size = *cfg.btnSize;
    const float gap = *cfg.btngaps;
    const engine::Vec2 origin = node->getPosition();
    // What the row leaves free, halved. By default (480 - 2 * 150 - 15) / 2 = 82.5, which puts the
    // button centres at 157.5 and 322.5, evenly about the middle at 240.
    const float margin = (node->getContentSize().width - n * size.width - (n - 1) * gap) / 2;
    for (int k = 1; k <= n; ++k) {
        auto* btn = addChild(engine::Button::create(getBtnBack(k)));
        btn->setScale9Enabled(true);
        btn->setContentSize(size);
        btn->setAnchorPoint({0.5f, 0.5f});
        btn->setPosition(origin.x + margin + (k - 1) * (gap + size.width) + size.width / 2,
                         origin.y + kButtonRowY);

        auto* face = btn->addChild(engine::Sprite::create(faces[k - 1]));
        face->setAnchorPoint({0.5f, 0.5f});
        face->setPosition(size.width / 2, size.height / 2);
        if (const float* scale = at(cfg.scales, k))
            face->setScale(*scale);
        if (defaultBtns_ && k <= static_cast<int>(std::size(kDefaultBtnTexts))) {
            auto* text = btn->addChild(engine::Label::create(kDefaultBtnTexts[k - 1], "", kBtnTextSize), 1,
                                       kBtnTextName);
            text->setColor(kBtnTextColor);
            text->setAnchorPoint({0.5f, 0.5f});
            text->setPosition(size.width / 2, size.height / 2);
        }

        // The callback runs before closeSelf, while the dialog and its cfg are still in place. A
        // missing or empty callback just closes.
        auto onClick = [this, k] {
            const auto& funs = *cfg.funs;
            if (k <= static_cast<int>(funs.size()) && funs[k - 1])
                funs[k - 1]();
            closeSelf();
        };
        if (auto& effect = G().ButtonEffect)
            effect->addClickEffect(btn, onClick);
        else
            btn->addClickEventListener([onClick](engine::Widget*) { onClick(); });
        buttons_.push_back(btn);
    }
}

// Made and dropped without being shown: no clean-up ran, the folder still comes off the list.
QYWarningTip::~QYWarningTip() {
    if (onSearchPath_)
        onCleanup();
}

void QYWarningTip::onCleanup() {
    if (!onSearchPath_)
        return;
    // Cleared first, so the destructor that follows a clean-up does not remove the folder a second
    // time.
    onSearchPath_ = false;
    if (auto& gc = G().GlobalClient)
        gc->removeCorePathFromSearch();
}

}  // namespace core
