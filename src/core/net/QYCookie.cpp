/*
 * Turns cookie-file text into a JSON jar and the jar back into the text of a Cookie request
 * header. parse() keeps both the text the server sent and its decoded form, so that wireValue(),
 * which header() and wireValueOf() go through, can repeat the server's bytes while valueOf() gives
 * the readable text. No state is held between calls; malformed lines and missing cookies lead to a
 * skipped entry or an empty result.
 */
#include "core/net/QYCookie.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace core {
namespace {

// Empty fields are kept: n tabs give n + 1 fields, so a cookie with an empty value still has its
// seven.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> out;
    std::string::size_type from = 0;
    while (true) {
        auto at = line.find('\t', from);
        out.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            return out;
        from = at + 1;
    }
}

bool isYes(std::string text) {
    // The unsigned char cast is needed because tolower is undefined for negative char values.
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text == "yes" || text == "true";
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

}  // namespace

engine::Json QYCookie::parse(const std::string& cookieText) {
    engine::Json jar = engine::Json::object();
    std::istringstream in(cookieText);
    std::string line;
    while (std::getline(in, line)) {
        // getline cuts at the line feed, so a CRLF line would otherwise leave a carriage return at
        // the end of the value.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        auto f = splitTabs(line);
        if (f.size() != 7 || f[5].empty())
            continue;
        std::string domain = f[0];
        // This prefix marks an HttpOnly cookie, not a comment, so it must be tested before the
        // plain '#' below.
        const std::string httpOnly = "#HttpOnly_";
        if (domain.rfind(httpOnly, 0) == 0)
            domain.erase(0, httpOnly.size());
        else if (!domain.empty() && domain[0] == '#')
            continue;  // a comment line
        long long expiry = 0;
        // stoll throws on text that starts with no number and on overflow; the expiry then becomes
        // 0 and the cookie is still kept.
        try {
            expiry = std::stoll(f[4]);
        } catch (...) {
            expiry = 0;
        }
        // The name is the key, so a later line with the same name replaces an earlier one, even
        // from another domain or path.
        jar[f[5]] = {{"domain", domain},
                     {"tailmatch", isYes(f[1])},
                     {"path", f[2]},
                     {"secure", isYes(f[3])},
                     {"expires", expiry},
                     {"name", f[5]},
                     {"value", urlDecode(f[6])},
                     {"raw", f[6]}};
    }
    return jar;
}

std::string QYCookie::header(const engine::Json& jar) {
    std::string out;
    if (!jar.is_object())
        return out;
    for (const auto& [name, cookie] : jar.items()) {
        const auto value = wireValue(cookie);
        if (!value)
            continue;
        // Goes by the text so far, so a skipped cookie leaves no stray separator.
        if (!out.empty())
            out += "; ";
        out += name + "=" + *value;
    }
    return out;
}

std::optional<std::string> QYCookie::wireValue(const engine::Json& cookie) {
    if (!cookie.is_object())
        return std::nullopt;
    // A server knows its cookie only as it set it: a value decoded and encoded again can differ
    // ("s:ab+Q" would come back as "s%3Aab%2BQ").
    if (auto raw = cookie.find("raw"); raw != cookie.end() && raw->is_string())
        return raw->get<std::string>();
    if (auto value = cookie.find("value"); value != cookie.end() && value->is_string())
        return urlEncode(value->get<std::string>());
    return std::nullopt;
}

std::optional<std::string> QYCookie::wireValueOf(const engine::Json& jar, const std::string& name) {
    if (!jar.is_object() || !jar.contains(name))
        return std::nullopt;
    return wireValue(jar[name]);
}

std::optional<std::string> QYCookie::valueOf(const engine::Json& jar, const std::string& name) {
    if (!jar.is_object() || !jar.contains(name) || !jar[name].is_object())
        return std::nullopt;
    const auto& v = jar[name].value("value", engine::Json());
    if (!v.is_string())
        return std::nullopt;
    return v.get<std::string>();
}

std::string QYCookie::urlEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Bytes are taken as unsigned so that c >> 4 stays within 0..15 for UTF-8 bytes too; ':'
    // (0x3A) gives "%3A".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// "%3A" gives 3 * 16 + 10 = 58, which is ':'. An incomplete or non-hex escape such as "50%" or
// "%zz" is copied as it stands, and '+' stays '+'.
std::string QYCookie::urlDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace core
