#pragma once
// The rich label's bracket markup: a row of tagged pieces, each an opening tag whose attributes
// are separated by single spaces and whose first attribute names the tag, the piece's text and
// the closing tag of that name. A value of digits and dots is a number; a colour stays its text.
// Text outside the pieces belongs to none; tags inside a piece's text are text.
//
//   auto pieces = core::RichMarkup::read("[color=FF0000 type=2]去看看[/color]");
//   // one piece {"color": "FF0000", "type": 2, "text": "去看看"}, tag number 1
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Json.h"

namespace core {

class RichMarkup {
public:
    // Each piece with its tag's number among the opening tags (from 1); a text without an
    // opening tag is one plain piece, number 1. Every tagged piece has a `type` (0 unless set).
    [[nodiscard]] static std::vector<std::pair<engine::Json, int>> read(const std::string& str);
};

}  // namespace core
