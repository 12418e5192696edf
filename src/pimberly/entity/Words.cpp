/*
 * Draws one letter picture on the node's origin and tests points against the unscaled box around
 * the node's position. Scale and rotation do not enter the test.
 */
#include "pimberly/entity/Words.h"

#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "pimberly/config/AssetNames.h"

namespace pim {

Words::Words(std::string letterId) : num(std::move(letterId)) {
    auto image = engine::Sprite::create(AssetNames::letterTile(num));
    setContentSize(image->getContentSize());
    image->setPosition(0, 0);
    addChild(std::move(image));
}

// A 100 by 80 tile at (300, 200) takes x between 250 and 350 and y between 160 and 240; a point on
// an edge misses.
bool Words::isContact(engine::Vec2 point) const {
    const engine::Size s = getContentSize();
    const engine::Vec2 p = getPosition();
    return point.x > p.x - s.width / 2 && point.x < p.x + s.width / 2 && point.y > p.y - s.height / 2 &&
           point.y < p.y + s.height / 2;
}

void Words::debug() {
    const engine::Size s = getContentSize();
    auto dots = engine::DrawNode::create();
    const engine::Color4B red{255, 0, 0, 255};
    for (float x : {-s.width / 2, s.width / 2}) {
        for (float y : {-s.height / 2, s.height / 2})
            dots->drawDot({x, y}, 5, red);
    }
    addChild(std::move(dots));
}

}  // namespace pim
