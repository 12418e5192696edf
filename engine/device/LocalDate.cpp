/*
 * Shifts the C library's broken-down local time into the record's ranges and writes the record out
 * as JSON; now() goes through fromTm(), so the offsets are applied in one place.
 */
#include "engine/device/LocalDate.h"

namespace engine {

LocalDate LocalDate::fromTm(const std::tm& tm) {
    LocalDate d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.min = tm.tm_min;
    d.sec = tm.tm_sec;
    // std::tm counts weekdays from Sunday as 0, so a Thursday arrives as 4 and is stored as 5.
    d.wday = tm.tm_wday + 1;
    d.yday = tm.tm_yday + 1;
    d.isdst = tm.tm_isdst > 0;
    return d;
}

LocalDate LocalDate::now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return fromTm(tm);
}

nlohmann::ordered_json LocalDate::toJson() const {
    nlohmann::ordered_json j;
    j["year"] = year;
    j["month"] = month;
    j["day"] = day;
    j["hour"] = hour;
    j["min"] = min;
    j["sec"] = sec;
    j["wday"] = wday;
    j["yday"] = yday;
    j["isdst"] = isdst;
    return j;
}

}  // namespace engine
