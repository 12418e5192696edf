#include "pimberly/entity/Cardx.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/config/AssetNames.h"

namespace pim {

Cardx::Cardx(Config cfg) : mark(std::move(cfg.mark)), callBack(std::move(cfg.callBack)) {
    changeCard(mark);
    notClick = true;
}

void Cardx::setFace(std::unique_ptr<engine::Node> face) {
    if (card)
        card->removeFromParent();
    face->setPosition(0, 0);
    card = addChild(std::move(face));
}

void Cardx::changeCard(const std::string& key) {
    auto button = engine::Button::create(AssetNames::testCardImage(key));
    using Type = engine::Widget::TouchEventType;
    // The face ignores touches while the card may not be chosen; a release always stands it
    // back at its size, so a card never stays grown.
    button->addTouchEventListener([this](engine::Widget* w, Type type) {
        if (type == Type::BEGAN && notClick)
            w->setScale(kPressScale);
        if (type == Type::ENDED || type == Type::CANCELED)
            w->setScale(1);
    });
    button->addClickEventListener([this](engine::Widget*) {
        if (notClick && callBack)
            callBack(this);
    });
    setFace(std::move(button));
    shownKey_ = key;
    targetKey_ = key;
}

void Cardx::goBackFace() {
    setFace(engine::Sprite::create(AssetNames::testCardBack()));
    shownKey_.clear();
    targetKey_.clear();
}

void Cardx::flip(std::function<void()> swapFace, std::function<void()> afterTurn) {
    // A newer flip takes over from one under way: the newer face is the one that counts.
    stopActionByTag(kFlipTag);
    std::vector<std::unique_ptr<engine::FiniteTimeAction>> steps;
    steps.push_back(engine::OrbitCamera::create(kHalfTurn, 0, 90));
    steps.push_back(engine::CallFunc::create(std::move(swapFace)));
    steps.push_back(engine::OrbitCamera::create(kHalfTurn, -90, 90));
    if (afterTurn) {
        steps.push_back(engine::DelayTime::create(0.5f));
        steps.push_back(engine::CallFunc::create(std::move(afterTurn)));
    }
    auto action = engine::Sequence::create(std::move(steps));
    action->setTag(kFlipTag);
    runAction(std::move(action));
}

void Cardx::goAround() {
    flip([this] { goBackFace(); });
    targetKey_.clear();
}

void Cardx::goAroundForNectCard(const std::string& key, int /*slot*/) {
    flip([this, key] { changeCard(key); }, [this] { notClick = true; });
    targetKey_ = key;
}

void Cardx::helpGoBackFace() {
    if (!targetKey_.empty())
        goAround();
}

}  // namespace pim
