/*
 * Builds one of three notices and decides how it may be closed. The constructor adds the dimming
 * layer, lets UIinit build the chosen form, then calls initTouch, and this order matters: the form
 * sets onClose_, which initTouch reads to decide whether touches close the dialog. All closing
 * ends in close, which reads the same flag to decide whether the callback runs. The static helpers
 * work out the numbers and text and need no dialog.
 */
#include "pimberly/view/dialog/Dialog.h"

#include <algorithm>
#include <memory>

#include "core/components/NumNode.h"
#include "core/effect/ButtonEffect.h"
#include "core/global/Globals.h"
#include "engine/base/Log.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/config/ContentTables.h"
#include "pimberly/global/PimGlobal.h"

namespace pim {

namespace {

constexpr const char* kFrame = "image/Lumo_UI1_frameBG2.png";
constexpr const char* kInnerFrame = "image/common/xiaokuang.png";

std::unique_ptr<engine::Sprite> leftAnchored(const std::string& image) {
    auto s = engine::Sprite::create(image);
    s->setAnchorPoint({0, 0.5f});
    return s;
}

}  // namespace

// Negative counts are taken as 0. Adding all - 1 before the division rounds up: 2 right and 1
// wrong give (200 + 2) / 3 = 67. So 0 with answers given means none was right, while 199 of 200
// already shows 100.
int Dialog::accuracy(long long right, long long wrong) {
    right = std::max(0LL, right);
    wrong = std::max(0LL, wrong);
    const long long all = right + wrong;
    if (all == 0)
        return 0;
    // Whole numbers: 3 of 15 is 20, not the 21 that a rounded-up 20.000000000000004 would give.
    return static_cast<int>((right * 100 + all - 1) / all);
}

// 125 becomes 2 min 5 s and a negative time becomes 0 min 0 s. Hours are not split off: 3725 gives
// 62 min 5 s.
Dialog::Clock Dialog::clockOf(long long seconds) {
    seconds = std::max(0LL, seconds);
    if (seconds < 60)
        return {0, seconds};
    return {seconds / 60, seconds % 60};
}

// House numbers count from 1, the table from 0. A number outside 1 to kHouseCount is logged and
// leaves the name empty, so the notice still appears with the "%s" taken out.
std::string Dialog::learntNotice(int houseIndex) {
    std::string text = PimGlobal::L_(9).value_or("");
    std::string name;
    if (houseIndex >= 1 && houseIndex <= kHouseCount) {
        name = PimGlobal::L_(kHouseTable[houseIndex - 1].nameText).value_or("");
    } else {
        engine::logError("Dialog: 没有这个房子 " + std::to_string(houseIndex));
    }
    // Plain replacement of the first "%s" only; a text without one is returned as it is.
    if (auto at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, name);
    return text;
}

Dialog::Dialog(Config cfg) : num_(cfg.num), mark_(cfg.mark), callback_(cfg.callback) {
    const engine::Size win = engine::Director::instance().getWinSize();
    nodeLayer_ = addChild(engine::LayerColor::create({0, 0, 0, 180}, win.width, win.height));
    nodeLayer_->setPosition(0, 0);
    // Must come before initTouch, which reads onClose_, and before the log line, which reads the
    // number nodes.
    UIinit(cfg);
    initTouch();
    engine::logInfo("Dialog: form " + std::to_string(num_) + " shown" + shownNumbers());
}

// What the result's numbers show, for the log: a run's outcome can be read without a picture.
std::string Dialog::shownNumbers() const {
    // Only form 6 creates these nodes, so the other forms log no numbers.
    if (!accuracy_ || !right_ || !wrong_ || !minutes_ || !seconds_)
        return "";
    return ": " + std::to_string(accuracy_->getNums()) + "%, " + std::to_string(right_->getNums()) +
           " right, " + std::to_string(wrong_->getNums()) + " wrong, " + std::to_string(minutes_->getNums()) +
           " min " + std::to_string(seconds_->getNums()) + " s";
}

// Children of imgNode_ are placed in the frame's own units, from its bottom-left corner; imgSize_
// lets the forms place things by share of the frame.
void Dialog::initBg(float width, float height) {
    const engine::Size win = engine::Director::instance().getWinSize();
    auto frame = engine::Scale9Sprite::create(kFrame, engine::Rect(80, 80, 10, 10));
    frame->setPreferredSize({width, height});
    frame->setPosition(win.width / 2, win.height / 2);
    imgNode_ = addChild(std::move(frame));
    imgSize_ = {width, height};
    setContentSize(imgSize_);
}

engine::Label* Dialog::addText(engine::Node* parent, const std::string& text, float size,
                               engine::Color3B color, engine::Vec2 at) {
    auto label = engine::Label::create(text, {}, size, {}, engine::TextHAlignment::CENTER);
    label->setColor(color);
    label->setPosition(at);
    return parent->addChild(std::move(label));
}

// Forms 4 and 5 set onClose_ and so close on a touch; form 6 leaves it false until its button is
// clicked. An unknown number leaves imgNode_ null.
void Dialog::UIinit(const Config& param) {
    switch (param.num) {
        case 4:
            buildLearnt(param);
            break;
        case 5:
            buildLearnFirst();
            break;
        case 6:
            buildResult(param);
            break;
        default:
            // Nothing to show: let the first touch take the dimming away again.
            engine::logError("Dialog: 没有这个对话框 " + std::to_string(param.num));
            onClose_ = true;
            break;
    }
}

void Dialog::buildLearnt(const Config& param) {
    onClose_ = true;
    initBg(500, 320);
    text_ = addText(imgNode_, learntNotice(param.mark), 36, param.color.value_or(kTextColor),
                    {imgSize_.width / 2, imgSize_.height / 2});
    // Over the frame and over the text.
    const engine::Size win = engine::Director::instance().getWinSize();
    auto inner = engine::Sprite::create(kInnerFrame);
    inner->setPosition(win.width / 2, win.height / 2);
    addChild(std::move(inner));
}

// The inner frame is added before the text, so the text is drawn over it. The text's centre lands
// at 250, 210 in the 500 × 350 frame.
void Dialog::buildLearnFirst() {
    initBg(500, 350);
    onClose_ = true;
    auto inner = engine::Sprite::create(kInnerFrame);
    inner->setPosition(imgSize_.width / 2, imgSize_.height / 2);
    imgNode_->addChild(std::move(inner));
    text_ = addText(imgNode_, PimGlobal::L_(3).value_or(""), 30, kTextColor,
                    {0.5f * imgSize_.width, 0.6f * imgSize_.height});
}

void Dialog::buildResult(const Config& param) {
    // Missing counts and a missing time show as 0.
    const long long r = param.rnums.value_or(0);
    const long long w = param.wnums.value_or(0);
    const Clock clock = clockOf(param.tnums.value_or(0));
    initBg(448, 570);
    engine::Node* frame = imgNode_;
    // Positions are relative to the parent, which is the outer frame unless the counts panel is
    // passed.
    auto at = [frame](std::unique_ptr<engine::Node> n, engine::Vec2 p, engine::Node* parent = nullptr) {
        n->setPosition(p);
        return (parent ? parent : frame)->addChild(std::move(n));
    };
    // Returns the node with the width its digits take up, or 0 when setInfo gives none. What
    // follows a number is placed by that width, so the value has to be set first.
    auto number = [](engine::Node* parent, long long value, const char* pattern, engine::Vec2 p) {
        auto* n = parent->addChild(std::make_unique<core::NumNode>());
        n->setPosition(p);
        const float width = n->setInfo({.nums = value, .typePath = std::string(pattern)}).value_or(0);
        return std::pair{n, width};
    };

    at(engine::Sprite::create("image/common/know6.png"), {224, 285});
    at(engine::Sprite::create("image/know7.png"), {224, 535});
    at(engine::Sprite::create("image/know4.png"), {150, 420});
    auto [acc, accW] = number(frame, accuracy(r, w), "image/p%d.png", {220, 420});
    accuracy_ = acc;
    // Follows the last digit: digits 40 wide put the percent sign at x 260.
    percent_ = at(leftAnchored("image/p.png"), {220 + accW, 420});

    auto counts = engine::Scale9Sprite::create("image/know1.png", engine::Rect(35, 35, 10, 10));
    counts->setPreferredSize({300, 200});
    engine::Node* panel = at(std::move(counts), {224, 275});
    at(engine::Sprite::create("image/know2.png"), {90, 160}, panel);
    right_ = number(panel, r, "image/r%d.png", {180, 160}).first;
    at(engine::Sprite::create("image/know3.png"), {90, 100}, panel);
    wrong_ = number(panel, w, "image/w%d.png", {180, 100}).first;
    at(engine::Sprite::create("image/know5.png"), {90, 40}, panel);
    auto [mins, minsW] = number(panel, clock.minutes, "image/t%d.png", {160, 40});
    minutes_ = mins;
    minutesSign_ = at(leftAnchored("image/t.png"), {160 + minsW, 40}, panel);
    // Starts 20 after the left edge of the minutes sign and moves right with the width of the
    // minutes.
    seconds_ = number(panel, clock.seconds, "image/t%d.png", {180 + minsW, 40}).first;

    auto button = engine::Button::create("image/knowicon.png");
    button->setPosition(224, 105);
    button_ = frame->addChild(std::move(button));
    auto effect = core::G().ButtonEffect.get();
    auto onClick = [this] {
        // Set just before close, which runs the callback only when this flag is true. Setting it
        // while building would make initTouch close the result at any touch.
        onClose_ = true;
        close();
    };
    if (effect) {
        effect->addClickEffect(button_, onClick);
    } else {
        button_->addClickEventListener([onClick](engine::Widget*) { onClick(); });
    }
}

// Looks at onClose_ once, during construction; the flag set later by form 6's button adds no
// listener.
void Dialog::initTouch() {
    if (!onClose_)
        return;
    auto listener = std::make_shared<engine::TouchListener>();
    listener->swallow = false;
    // Closes at the first event of any touch and leaves the touch to what lies beneath.
    listener->onBegan = [this](const engine::Touch&) {
        close();
        return false;
    };
    nodeLayer_->addTouchListener(std::move(listener));
}

void Dialog::close() {
    if (closed_)
        return;
    // Set before the callback runs, so a callback that closes the dialog again, or a second touch,
    // returns at once.
    closed_ = true;
    engine::logInfo("Dialog: form " + std::to_string(num_) + " closed");
    if (onClose_ && callback_)
        callback_(kBackToChoose);
    // Last, because removal may destroy the dialog; one that was never added to a parent has
    // nothing to be removed from.
    if (getParent())
        removeFromParent(true);
}

}  // namespace pim
