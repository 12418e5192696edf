/*
 * Lays out the map's fixed pictures once, then keeps the ground covered while the map scrolls.
 * Each frame onEveryFrame updates the house layer, turns the scroll view's position into a
 * scrolled distance and applies what placeBackgrounds answers. The right background is created
 * only when that rule first asks for it. The scroll view is held by plain pointer and not owned.
 */
#include "pimberly/view/mapnode/MapNode.h"

#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "pimberly/layer/MapHoseLayer.h"

namespace pim {

using engine::Vec2;

namespace {

constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kCentreBottom{0.5f, 0};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottomRight{1, 0};

std::string mapImage(const char* name) {
    return std::string("image/map/") + name;
}

engine::Sprite* place(engine::Node* parent, const char* image, Vec2 anchor, Vec2 pos, int z) {
    auto sprite = engine::Sprite::create(mapImage(image));
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(pos);
    return parent->addChild(std::move(sprite), z);
}

}  // namespace

// With w = 1024 the band is 1976. At s = 1000 the left background sits at 1000 and fills the
// screen. At s = 2000 it stays at 1976 and ends at 3000, where the right one begins. At s = 2900
// the right one follows alone. Exactly at 1976 or 2800 both stay where they were. A negative s,
// from dragging past the left end, still moves the left one along.
MapNode::Placement MapNode::placeBackgrounds(float s, float w) {
    const float band = kRightStart - w;  // where the left background stops following
    if (s == 0)
        return {0.f, std::nullopt};
    if (s < band)
        return {s, std::nullopt};
    if (s == band)
        return {};
    if (s < kRightFollow)
        return {band, kRightStart};
    if (s == kRightFollow)
        return {};
    return {std::nullopt, s};
}

MapNode::MapNode() {
    // At least 1024, so the backgrounds never get narrower than that on a small screen.
    screenWidth_ = std::max(1024.f, engine::Director::instance().getWinSize().width);
    setContentSize({kMapWidth, kMapHeight});
    buildContent();
}

// Depth runs from the left background (-10) through the junction (-9) and the right background
// (-8) to the scenery at 0. The holder is added before the house layer at the same depth, so
// houses are drawn over grass and roads.
void MapNode::buildContent() {
    auto left = engine::Scale9Sprite::create(mapImage("map_frame.png"), engine::Rect(10, 384, 5, 5));
    left->setPreferredSize({screenWidth_, kMapHeight});
    left->setAnchorPoint(kBottomLeft);
    left->setPosition(0, 0);
    leftBg_ = addChild(std::move(left), -10);
    junction_ = place(this, "e_bg_jiese.png", kBottomLeft, {kJunctionX, 0}, -9);

    // The holder carries the grass and the two roads.
    engine::Node* holder = addChild(engine::Node::create(), 0);
    place(holder, "grass6.png", kCentre, {2628, 460}, 0);
    place(holder, "grass4.png", kCentreBottom, {2500, 0}, 0);
    place(holder, "grass5.png", kBottomLeft, {0, 50}, 0);
    place(holder, "grass5.png", kBottomLeft, {80, 120}, 0);
    place(holder, "grass3.png", kBottomLeft, {30, 600}, 0);
    place(holder, "grass2.png", kBottomLeft, {120, 430}, 0);
    place(holder, "grass1.png", kBottomLeft, {680, 530}, 0);
    place(holder, "grass1.png", kBottomLeft, {800, 180}, 0);
    place(holder, "grass3.png", kBottomLeft, {1300, 320}, 0);
    place(holder, "grass2.png", kBottomLeft, {1364, 130}, 0);
    place(holder, "grass6.png", kBottomLeft, {1387, 618}, 0);
    place(holder, "road.png", kBottomLeft, {293, 0}, 0);
    place(holder, "e_lu.png", kTopLeft, {kRightStart, kMapHeight}, 0);

    place(this, "clay1.png", kTopRight, {kMapWidth, kMapHeight}, 0);
    hoseLayer = addChild(std::make_unique<MapHoseLayer>(), 0);
    // Above the whole house layer, its insects included.
    place(this, "comingsoon.png", kBottomRight, {kMapWidth, 0}, 1000);
}

// Creates the background on the first call and returns the same one afterwards; onEveryFrame sets
// its x right after.
engine::Scale9Sprite* MapNode::makeRightBackground() {
    if (rightBg_)
        return rightBg_;
    auto right = engine::Scale9Sprite::create(mapImage("e_bg_1.png"), engine::Rect(5, 384, 4, 4));
    right->setPreferredSize({screenWidth_, kMapHeight});
    right->setAnchorPoint(kBottomLeft);
    right->setPosition(kRightStart, 0);
    rightBg_ = addChild(std::move(right), -8);
    return rightBg_;
}

float MapNode::scrollOffset() const {
    return pscroll ? pscroll->getInnerContainerPosition().x : 0.f;
}

void MapNode::onEveryFrame(float dt) {
    if (hoseLayer)
        hoseLayer->onEveryFrame(dt);
    // The content's x falls as the map scrolls right, so -1500 means 1500 scrolled. Without a
    // scroll view this is 0 and the left background stays at the start.
    const float s = -scrollOffset();
    const Placement p = placeBackgrounds(s, screenWidth_);
    if (p.leftX)
        leftBg_->setPositionX(*p.leftX);
    if (p.rightX)
        makeRightBackground()->setPositionX(*p.rightX);
}

}  // namespace pim
