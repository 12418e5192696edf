#include "core/net/Secrets.h"

#include <cctype>
#include <optional>
#include <vector>

namespace core {
namespace {

using engine::Json;

bool maskInPlace(Json& root);

// The masked text when the text is a JSON record or list that holds a secret.
std::optional<std::string> maskedText(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || (text[first] != '{' && text[first] != '['))
        return std::nullopt;
    auto decoded = engine::decodeJson(text);
    if (!decoded || !decoded->is_structured() || !maskInPlace(*decoded))
        return std::nullopt;
    return engine::encodeJson(*decoded);
}

// True when something was masked.
bool maskInPlace(Json& root) {
    bool masked = false;
    std::vector<Json*> todo{&root};
    while (!todo.empty()) {
        Json& v = *todo.back();
        todo.pop_back();
        if (v.is_object()) {
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (isSecretKey(it.key())) {
                    *it = kRedacted;
                    masked = true;
                } else {
                    todo.push_back(&*it);
                }
            }
        } else if (v.is_array()) {
            for (auto& element : v)
                todo.push_back(&element);
        } else if (v.is_string()) {
            if (auto text = maskedText(v.get_ref<const std::string&>())) {
                v = std::move(*text);
                masked = true;
            }
        }
    }
    return masked;
}

}  // namespace

bool isSecretKey(std::string_view key) {
    std::string lower(key);
    for (auto& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "password" || lower == "jsessionid";
}

Json redactSecrets(const Json& value) {
    Json copy = value;
    maskInPlace(copy);
    return copy;
}

std::string redactText(const std::string& text) {
    return maskedText(text).value_or(text);
}

}  // namespace core
