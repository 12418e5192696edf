/*
 * Builds a node as large as its picture, with the picture set in the middle of that box.
 */
#include "pimberly/entity/WordCard.h"

#include <string>

#include "engine/scene/Sprite.h"

namespace pim {

WordCard::WordCard(int num) {
    auto image = engine::Sprite::create("image/card_" + std::to_string(num) + ".png");
    const engine::Size s = image->getContentSize();
    setContentSize(s);
    image->setPosition(s.width / 2, s.height / 2);
    addChild(std::move(image));
}

}  // namespace pim
