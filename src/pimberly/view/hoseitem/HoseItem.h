#pragma once
// A map house as a node of its own: takes one row of the map table and keeps nothing of it. The
// map layer builds its houses itself, so nothing makes one.
//
//   auto item = std::make_unique<HoseItem>(contentTable("pimberly.config.mapConfig")[3]);
#include "engine/data/Json.h"
#include "engine/scene/Node.h"

namespace pim {

class HoseItem : public engine::Node {
public:
    explicit HoseItem(const engine::Json& row);
};

}  // namespace pim
