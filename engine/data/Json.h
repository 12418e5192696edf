#pragma once
// The engine's dynamic value: ordered JSON, so records keep the order their fields were set in.
//
//   auto v = engine::decodeJson(R"({"a":1})");
//   if (v) (*v)["b"] = "x";
//   std::string text = engine::encodeJson(*v);  // {"a":1,"b":"x"}
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// The deepest nesting of arrays and objects a decoded text may have; our records are a few
// levels deep.
inline constexpr std::size_t kMaxJsonDepth = 512;

// The decoded value, or nothing when the text is not one whole JSON value (trailing junk included)
// or is nested deeper than kMaxJsonDepth (with a log line).
[[nodiscard]] std::optional<Json> decodeJson(std::string_view text);

// Compact JSON text. Invalid UTF-8 in a string is replaced rather than thrown on.
[[nodiscard]] std::string encodeJson(const Json& value);

}  // namespace engine
