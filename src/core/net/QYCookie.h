#pragma once
// The cookie jar's text forms: a reply's cookies in the cookie-file layout (one cookie a line,
// seven tab-separated fields: domain, domain-access flag, path, secure flag, expiry, name,
// value) read into a record keyed by name, and the jar written back as a Cookie header.
//
//   auto jar = core::QYCookie::parse(event.cookies);  // {"JSESSIONID": {"value": "abc", ...}}
//   request.cookie = core::QYCookie::header(jar);      // "JSESSIONID=abc", byte for byte
#include <optional>
#include <string>

#include "engine/data/Json.h"

namespace core {

class QYCookie {
public:
    // Every well-formed line; a value is kept URL-decoded (`value`) and as the server sent it
    // (`raw`). Lines of another shape are skipped.
    [[nodiscard]] static engine::Json parse(const std::string& cookieText);
    // name=value pairs joined by "; ", each value as the server sent it (a cookie without `raw`:
    // its `value` URL-encoded); an empty jar gives "".
    [[nodiscard]] static std::string header(const engine::Json& jar);
    // A cookie's value as it goes back to the server.
    [[nodiscard]] static std::optional<std::string> wireValue(const engine::Json& cookie);
    [[nodiscard]] static std::optional<std::string> wireValueOf(const engine::Json& jar,
                                                                const std::string& name);
    // The value of one cookie of a jar, when it is there.
    [[nodiscard]] static std::optional<std::string> valueOf(const engine::Json& jar, const std::string& name);

    [[nodiscard]] static std::string urlEncode(const std::string& text);
    [[nodiscard]] static std::string urlDecode(const std::string& text);
};

}  // namespace core
