#include "engine/data/Json.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

// True once the text opens more than `limit` arrays and objects at once. Brackets inside strings
// do not count; a scan of the text alone, so a hostile reply costs one pass and no stack.
bool nestedDeeperThan(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character, a quote included
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> decodeJson(std::string_view text) {
    // Such a value would parse, but every copy, comparison and encoding of it recurses once per
    // level and can overflow the stack.
    if (nestedDeeperThan(text, kMaxJsonDepth)) {
        logError("JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels; taken as not JSON");
        return std::nullopt;
    }
    Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

std::string encodeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
