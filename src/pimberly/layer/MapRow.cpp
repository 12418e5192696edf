/*
 * Turns table entries into checked values: the types of the needed fields are tested first and the
 * conversions run only on an entry that passed, so a bad one gives an empty result rather than a
 * failed conversion.
 */
#include "pimberly/layer/MapRow.h"

#include "engine/base/Log.h"

namespace pim {

using engine::Json;

std::optional<MapRow> MapRow::fromJson(const Json& json, int row) {
    auto number = [&](const char* key) { return json.is_object() && json.value(key, Json()).is_number(); };
    if (!number("posx") || !number("posy") || !number("num") || !number("btn") ||
        !json.value("pic", Json()).is_string()) {
        engine::logError("mapConfig: row " + std::to_string(row) + " is malformed; skipped");
        return std::nullopt;
    }
    MapRow r;
    r.row = row;
    r.pic = json["pic"].get<std::string>();
    r.pos = {json["posx"].get<float>(), json["posy"].get<float>()};
    r.num = json["num"].get<int>();
    r.btn = json["btn"].get<int>();
    // The one optional field: when sal is absent or not a number, it reads as 1.
    r.sal = number("sal") ? json["sal"].get<float>() : 1.f;
    return r;
}

std::optional<MapRow> MapRow::firstOfHouse(const Json& rows, int house) {
    // Decorations and animals carry num 0, which is no house.
    if (!rows.is_array() || house < 1)
        return std::nullopt;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& r = rows[i];
        // Compared as a double, so a num of 7.5 does not match house 7. The match at index 0 is
        // reported as row 1.
        if (r.is_object() && r.value("num", Json()).is_number() && r["num"].get<double>() == house)
            return fromJson(r, static_cast<int>(i + 1));
    }
    return std::nullopt;
}

}  // namespace pim
