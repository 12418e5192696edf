#pragma once
// List and text helpers. A list is a JSON array of records (objects); positions count from 1,
// as the callers' tables do. A missing list (null or not an array) reads as empty.
//
//   auto hit = core::getItemByPropValue(codes, 30001);          // compares the field "id"
//   if (hit) hit->record()["seen"] = true;                       // changes the list's record
//   bool ok = core::checkIsEmail("kid_01@mail.example.com");
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"
#include "engine/render/Types.h"

namespace core {

using engine::Json;

// A record found in a list: the list's own record, or a deep copy of it when asked for one.
struct FoundItem {
    Json* item = nullptr;
    std::optional<Json> copy;
    int index = 0;  // position from 1
    [[nodiscard]] Json& record() { return copy ? *copy : *item; }
};

// The first record whose field `prop` equals the value; the record itself unless noCopy is false.
[[nodiscard]] std::optional<FoundItem> getItemByPropValue(Json& _table, const Json& value,
                                                          const std::string& prop = "id", bool noCopy = true);
// Removes the first matching record in place; a missing list becomes a new empty list.
Json& removeItemByPropValue(Json& _table, const Json& value, const std::string& prop = "id");
// The first position holding the value, 0 when none does.
[[nodiscard]] int getIndexByValue(const Json& _table, const Json& value);
// One record {prop: v} per distinct value v of the field, in order of first appearance.
[[nodiscard]] Json getPropListByPropDip(const Json& stable, const std::string& prop);
// Deep copies of every record whose field `prop` equals the value.
[[nodiscard]] Json getListByPropValue(const Json& _table, const Json& value, const std::string& prop);

[[nodiscard]] bool checkIsNum(std::string_view str);
[[nodiscard]] bool checkisPhoneNum(std::string_view str);
[[nodiscard]] bool checkIsEmail(std::string_view str);
[[nodiscard]] bool checkIsPhoneOrEmail(std::string_view str);

// Characters are counted by their UTF-8 lead byte.
[[nodiscard]] std::string getStrByCount(std::string_view str, int count);
[[nodiscard]] int getStrNums(std::string_view str);
[[nodiscard]] float getTwoPointLength(engine::Vec2 p0, engine::Vec2 p1);

}  // namespace core
