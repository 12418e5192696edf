#pragma once
// A message name: a text, or a whole number for a relayed server reply. The two never meet:
// 30088 and "30088" are different names.
//
//   MsgName a = "httpData";
//   MsgName b = 30088;
//   auto c = MsgName::fromJson(data["msg"]);  // nothing when the field is neither
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/data/Json.h"

namespace core {

class MsgName {
public:
    MsgName(const char* text) : value_(std::string(text)) {}
    MsgName(std::string text) : value_(std::move(text)) {}
    MsgName(std::string_view text) : value_(std::string(text)) {}
    MsgName(int number) : value_(static_cast<std::int64_t>(number)) {}
    MsgName(std::int64_t number) : value_(number) {}

    // The name carried by a message's field `msg`; a whole number stays a number.
    [[nodiscard]] static std::optional<MsgName> fromJson(const engine::Json& value);

    [[nodiscard]] bool isNumber() const { return std::holds_alternative<std::int64_t>(value_); }
    // The name as it is written in log lines.
    [[nodiscard]] std::string text() const;
    // The name as a message's field `msg`.
    [[nodiscard]] engine::Json toJson() const;

    auto operator<=>(const MsgName&) const = default;
    bool operator==(const MsgName&) const = default;

private:
    std::variant<std::string, std::int64_t> value_;
};

}  // namespace core
