#pragma once
// One row of the map table, read with its types checked: a row with a field of the wrong kind is
// skipped with a log line instead of drawing something half-made.
//
//   auto row = MapRow::fromJson(rows[r], r + 1);
//   if (row && row->btn == 1) addHouse(*row);
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "engine/render/Types.h"

namespace pim {

struct MapRow {
    int row = 0;  // position in the table, from 1
    std::string pic;
    engine::Vec2 pos;
    int num = 0;
    int btn = 0;
    float sal = 1;

    [[nodiscard]] static std::optional<MapRow> fromJson(const engine::Json& json, int row);
    // The first row whose num is the house, searching from the first; nothing when none is.
    [[nodiscard]] static std::optional<MapRow> firstOfHouse(const engine::Json& rows, int house);
};

}  // namespace pim
