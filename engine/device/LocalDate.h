#pragma once
// The local date and time as one record, with the field names and ranges of the scripting
// layer's date table: month 1-12, wday 1-7 from Sunday, yday 1-366.
//
//   LocalDate d = Device::instance().localDate();
//   if (d.day != old.value("day", 0)) ...
//   record["OldDay_key"] = d.toJson();
#include <ctime>

#include <nlohmann/json.hpp>

namespace engine {

struct LocalDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int min = 0;
    int sec = 0;
    int wday = 5;  // 1970-01-01 was a Thursday
    int yday = 1;
    bool isdst = false;

    [[nodiscard]] static LocalDate fromTm(const std::tm& tm);
    [[nodiscard]] static LocalDate now();

    // {"year", "month", "day", "hour", "min", "sec", "wday", "yday", "isdst"} in that order.
    [[nodiscard]] nlohmann::ordered_json toJson() const;

    bool operator==(const LocalDate&) const = default;
};

}  // namespace engine
