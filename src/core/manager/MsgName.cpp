/*
 * Converts message names between JSON and a value holding either a string or a 64-bit integer. The
 * kind is kept, so "30088" and 30088 stay apart although text() shows them alike.
 */
#include "core/manager/MsgName.h"

#include <cmath>

namespace core {

std::optional<MsgName> MsgName::fromJson(const engine::Json& value) {
    if (value.is_string())
        return MsgName(value.get<std::string>());
    if (value.is_number_integer())
        return MsgName(value.get<std::int64_t>());
    if (value.is_number_float()) {
        // A number read back from text may arrive as 30088.0: the same name as 30088.
        double d = value.get<double>();
        // Below 9.0e15 a double holds whole numbers exactly and the cast cannot overflow. 1.5,
        // infinity and NaN give no name.
        if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15)
            return MsgName(static_cast<std::int64_t>(d));
    }
    return std::nullopt;
}

std::string MsgName::text() const {
    if (const auto* s = std::get_if<std::string>(&value_))
        return *s;
    return std::to_string(std::get<std::int64_t>(value_));
}

engine::Json MsgName::toJson() const {
    if (const auto* s = std::get_if<std::string>(&value_))
        return *s;
    return std::get<std::int64_t>(value_);
}

}  // namespace core
