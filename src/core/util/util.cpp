/*
 * Searches and filters JSON lists of records, checks the form of numbers, phone numbers and e-mail
 * addresses, and counts UTF-8 characters. The list functions first test isList, so a missing list
 * ends in an empty or "not found" result, and those that look at a field read it through fieldOf,
 * which turns a missing one into null. The two character functions step through a text by
 * charLength. Nothing is kept between calls.
 */
#include "core/util/util.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace core {
namespace {

bool isList(const Json& t) {
    return t.is_array();
}

// A record's field; a missing field (or a record that is not an object) reads as null.
const Json& fieldOf(const Json& record, const std::string& prop) {
    // Static because callers receive a reference, which must outlive this call.
    static const Json kNull;
    if (!record.is_object())
        return kNull;
    auto it = record.find(prop);
    return it == record.end() ? kNull : *it;
}

// The step is at least 1, even for a NUL or a stray continuation byte, so the loops in
// getStrByCount and getStrNums always move on and end.
int charLength(unsigned char lead) {
    if (lead >= 1 && lead <= 127)
        return 1;
    if (lead >= 192 && lead <= 223)
        return 2;
    if (lead >= 224 && lead <= 239)
        return 3;
    if (lead >= 240 && lead <= 247)
        return 4;
    return 1;
}

bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

// A null value matches the first record that lacks the field, because fieldOf reads that as null.
// The item pointer aims into _table itself, so adding or removing records afterwards can leave it
// dangling.
std::optional<FoundItem> getItemByPropValue(Json& _table, const Json& value, const std::string& prop,
                                            bool noCopy) {
    if (!isList(_table))
        return std::nullopt;
    for (size_t i = 0; i < _table.size(); ++i) {
        if (fieldOf(_table[i], prop) != value)
            continue;
        FoundItem found;
        found.item = &_table[i];
        found.index = static_cast<int>(i) + 1;
        if (!noCopy)
            found.copy = _table[i];
        return found;
    }
    return std::nullopt;
}

Json& removeItemByPropValue(Json& _table, const Json& value, const std::string& prop) {
    if (!isList(_table)) {
        _table = Json::array();
        return _table;
    }
    for (size_t i = 0; i < _table.size(); ++i) {
        if (fieldOf(_table[i], prop) == value) {
            _table.erase(i);
            // Erasing moves the later records down one place, so going on with the same counter
            // would skip one.
            break;
        }
    }
    return _table;
}

int getIndexByValue(const Json& _table, const Json& value) {
    if (!isList(_table))
        return 0;
    for (size_t i = 0; i < _table.size(); ++i)
        if (_table[i] == value)
            return static_cast<int>(i) + 1;
    return 0;
}

// Records where the field is missing or null add nothing. Field values 3, 5, 3 give two records,
// holding 3 and 5.
Json getPropListByPropDip(const Json& stable, const std::string& prop) {
    Json out = Json::array();
    if (!isList(stable))
        return out;
    std::vector<Json> seen;
    for (const auto& record : stable) {
        const Json& v = fieldOf(record, prop);
        if (v.is_null() || std::find(seen.begin(), seen.end(), v) != seen.end())
            continue;
        seen.push_back(v);
        out.push_back(Json{{prop, v}});
    }
    return out;
}

Json getListByPropValue(const Json& _table, const Json& value, const std::string& prop) {
    Json out = Json::array();
    if (!isList(_table))
        return out;
    for (const auto& record : _table)
        if (fieldOf(record, prop) == value)
            out.push_back(record);
    return out;
}

// One leading sign is allowed: "-12" passes, while "+" alone, "1.5" and an empty text fail.
bool checkIsNum(std::string_view str) {
    if (!str.empty() && (str.front() == '+' || str.front() == '-'))
        str.remove_prefix(1);
    if (str.empty())
        return false;
    return std::all_of(str.begin(), str.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool checkisPhoneNum(std::string_view str) {
    if (!checkIsNum(str))
        return false;
    engine::log("checkisPhoneNum len:" + std::to_string(str.size()));
    // The test of the first character also turns away a signed number such as +1234567890, which
    // is 11 bytes long and passes checkIsNum.
    return str.size() == 11 && str.front() == '1';
}

bool checkIsEmail(std::string_view str) {
    // The split is at the first @; a second one lands in the domain and is refused there.
    const size_t at = str.find('@');
    if (at == std::string_view::npos)
        return false;
    const std::string_view local = str.substr(0, at);
    const std::string_view domain = str.substr(at + 1);
    if (local.empty())
        return false;
    if (!std::all_of(local.begin(), local.end(), [](char c) { return isAsciiAlnum(c) || c == '_'; }))
        return false;
    if (domain.empty() || domain.front() == '.' || domain.back() == '.')
        return false;
    if (domain.find("..") != std::string_view::npos || domain.find('@') != std::string_view::npos)
        return false;
    const auto dots = std::count(domain.begin(), domain.end(), '.');
    return dots >= 1 && dots <= 3;
}

bool checkIsPhoneOrEmail(std::string_view str) {
    return checkisPhoneNum(str) || checkIsEmail(str);
}

std::string getStrByCount(std::string_view str, int count) {
    // A count of zero or less still yields the first character.
    const int wanted = std::max(count, 1);
    size_t pos = 0;
    int chars = 0;
    while (pos < str.size() && chars < wanted) {
        // The limit keeps pos inside a text that was cut in the middle of its last character.
        pos = std::min(str.size(), pos + charLength(static_cast<unsigned char>(str[pos])));
        ++chars;
    }
    return std::string(str.substr(0, pos));
}

int getStrNums(std::string_view str) {
    int chars = 0;
    // A cut last character still counts as one; pos then jumps past the end and stops the loop.
    for (size_t pos = 0; pos < str.size(); pos += charLength(static_cast<unsigned char>(str[pos])))
        ++chars;
    return chars;
}

float getTwoPointLength(engine::Vec2 p0, engine::Vec2 p1) {
    const float dx = p1.x - p0.x, dy = p1.y - p0.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace core
