#pragma once
// A letter tile: the picture of one letter, drawn centred on the tile's origin, so the tile's
// position is the letter's centre and it turns and grows about it. The study panel drags tiles
// onto the slots of a word; the test panel lines them up as the word to find.
//
//   auto* t = row->addChild(std::make_unique<pim::Words>("1"), 99);   // the letter a
//   t->setPosition(slotCentre);
//   bool hit = t->isContact(point);
#include <string>

#include "engine/scene/Node.h"

namespace pim {

class Words : public engine::Node {
public:
    static constexpr int kNoSlot = -1;

    explicit Words(std::string letterId);

    // True when the point (in the parent's space) lies strictly inside the tile's box around
    // its position.
    [[nodiscard]] bool isContact(engine::Vec2 point) const;
    // Red dots on the box's corners, to see where a tile takes touches.
    void debug();
    void movesss() {}

    [[nodiscard]] const std::string& getNum() const { return num; }
    [[nodiscard]] int getOnPos() const { return onPos; }

    std::string num;      // the letterId
    bool touch = true;    // kept for the old interface; nothing reads it
    bool on = false;      // sits in a slot
    bool answer = false;  // sits in a slot (the word is complete when every tile has it)
    int onPos = kNoSlot;  // the slot it sits in, counted from 0 left to right
};

}  // namespace pim
