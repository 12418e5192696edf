/*
 * Cuts a Set-Cookie value at its semicolons: the first piece must be name=value, the later ones
 * are attributes that replace defaults taken from the request's host and path. Attributes are
 * applied in the order they come, except that a valid Max-Age outranks Expires wherever it stands.
 * A refused or expired cookie leaves by an early return, so the output line is put together only
 * from values that passed every check.
 */
#include "engine/net/SetCookie.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <vector>

namespace engine {
namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A tab or line break would break the line layout; other control bytes no server should send.
bool clean(std::string_view s) {
    return std::none_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Compared as unsigned, so bytes from 0x80 up (UTF-8 text) pass; as a signed char they
        // would be negative and count as control bytes.
        return u < 0x20 || u == 0x7f;
    });
}

// Gives at least one piece, even for empty text, so the caller may use front() unchecked.
std::vector<std::string_view> parts(std::string_view s) {
    std::vector<std::string_view> out;
    while (true) {
        const auto at = s.find(';');
        out.push_back(s.substr(0, at));
        if (at == std::string_view::npos)
            return out;
        s.remove_prefix(at + 1);
    }
}

bool domainMatches(const std::string& host, const std::string& domain) {
    if (host == domain)
        return true;
    // The dot before the suffix is required: for "example.com", the host "a.example.com" matches
    // and "badexample.com" does not. Both arguments must already be in lower case.
    return host.size() > domain.size() && host.ends_with(domain) &&
           host[host.size() - domain.size() - 1] == '.';
}

// The folder of the request's path: a cookie without Path belongs there.
std::string defaultPath(const std::string& requestPath) {
    // "/a/b" gives "/a"; "/a" gives "/", since cutting at slash 0 would leave an empty path.
    const auto slash = requestPath.rfind('/');
    if (requestPath.empty() || requestPath[0] != '/' || slash == 0 || slash == std::string::npos)
        return "/";
    return requestPath.substr(0, slash);
}

}  // namespace

std::optional<std::string> cookieFileLine(std::string_view headerValue, const std::string& host,
                                          const std::string& requestPath, std::time_t now) {
    const auto fields = parts(headerValue);
    const std::string_view pair = fields.front();
    // Only the first '=' separates, so "t=a=b" is the name "t" with the value "a=b".
    const auto eq = pair.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    const std::string_view name = trimmed(pair.substr(0, eq));
    const std::string_view value = trimmed(pair.substr(eq + 1));
    if (name.empty() || !clean(name) || !clean(value))
        return std::nullopt;

    const std::string hostName = lower(host);
    std::string domain = hostName;
    bool tailmatch = false;
    std::string path = defaultPath(requestPath);
    bool secure = false;
    bool httpOnly = false;
    std::optional<long long> expires;
    bool maxAgeSeen = false;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::string_view attr = trimmed(fields[i]);
        const auto at = attr.find('=');
        const std::string key = lower(trimmed(attr.substr(0, at)));
        const std::string_view arg =
            at == std::string_view::npos ? std::string_view() : trimmed(attr.substr(at + 1));
        if (key == "domain" && !arg.empty()) {
            std::string d = lower(arg);
            if (d.front() == '.')
                d.erase(0, 1);
            if (d.empty() || !domainMatches(hostName, d))
                return std::nullopt;
            domain = d;
            tailmatch = d != hostName;
        } else if (key == "path" && !arg.empty() && arg.front() == '/') {
            path = std::string(arg);
        } else if (key == "secure") {
            secure = true;
        } else if (key == "httponly") {
            httpOnly = true;
        } else if (key == "max-age") {
            long long seconds = 0;
            const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), seconds);
            if (ec == std::errc() && end == arg.data() + arg.size()) {
                maxAgeSeen = true;
                // Caps the lifetime so that adding it to now cannot overflow.
                const long long limit = std::numeric_limits<long long>::max() - now;
                // Zero or less becomes 1, a moment long past, and the check after the loop drops
                // the cookie. It cannot be 0, which stands for "no expiry" in the line.
                expires = seconds <= 0 ? 1 : now + std::min(seconds, limit);
            }
        } else if (key == "expires" && !maxAgeSeen) {
            // curl_getdate() needs a terminated string, which a view into the header is not. An
            // unreadable date gives -1 and is ignored.
            const std::string date(arg);
            const std::time_t t = curl_getdate(date.c_str(), nullptr);
            if (t != -1)
                expires = std::max<long long>(t, 1);
        }
    }
    if (expires && *expires <= now)
        return std::nullopt;  // the server deleting a cookie sets none
    std::string line = httpOnly ? "#HttpOnly_" : "";
    line += (tailmatch ? "." : "") + domain;
    line += tailmatch ? "\tTRUE\t" : "\tFALSE\t";
    line += path;
    line += secure ? "\tTRUE\t" : "\tFALSE\t";
    line += std::to_string(expires.value_or(0));
    line += '\t';
    line += name;
    line += '\t';
    line += value;
    return line;
}

}  // namespace engine
