#pragma once
// Reads an XML property list (dict, array, string, integer, real, true, false, data) into JSON.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Nothing on malformed XML or a document that is not a plist.
std::optional<nlohmann::ordered_json> parsePropertyList(std::string_view xml);

// "{{x,y},{w,h}}" and "{w,h}" forms of the sheet packers; false when malformed.
bool parsePlistRect(std::string_view text, float out[4]);
bool parsePlistPair(std::string_view text, float out[2]);

}  // namespace engine
