#include "core/view/tip/QYTipNode.h"

#include "engine/input/TouchListener.h"
#include "engine/scene/LayerColor.h"

namespace core {

QYTipNode::QYTipNode(bool showColor) {
    colorLayer_ = addChild(engine::LayerColor::create(showColor ? kDimmed : kClear));
    colorLayer_->setPosition(0, 0);

    auto blocker = std::make_shared<engine::TouchListener>();
    blocker->swallow = true;
    blocker->holdsScreen = true;
    engine::LayerColor* layer = colorLayer_;
    // Every touch on screen while the dialog shows; a hidden dialog blocks nothing.
    blocker->onBegan = [layer](const engine::Touch&) { return layer->isVisibleInTree(); };
    colorLayer_->addTouchListener(std::move(blocker));

    QYTipNode::init();
}

void QYTipNode::closeSelf() {
    dispose();
    if (getParent())
        removeFromParent(true);
}

}  // namespace core
