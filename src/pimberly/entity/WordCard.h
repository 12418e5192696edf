#pragma once
// A card picture "image/card_" num ".png" at its own size; no behaviour, and no screen shows it.
//
//   auto card = std::make_unique<pim::WordCard>(3);
#include "engine/scene/Node.h"

namespace pim {

class WordCard : public engine::Node {
public:
    explicit WordCard(int num);
};

}  // namespace pim
