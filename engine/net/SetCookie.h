#pragma once
// A reply's Set-Cookie header read into one line of the cookie-file layout (domain,
// domain-access flag, path, secure flag, expiry, name, value; tab-separated). The value is kept
// byte for byte as the server sent it: whatever it holds (":", "+", quotes) goes back unchanged.
//
//   auto line = engine::cookieFileLine("sid=s:ab+Q; Path=/; HttpOnly", "127.0.0.1", "/a/b", now);
//   // "#HttpOnly_127.0.0.1\tFALSE\t/\tFALSE\t0\tsid\ts:ab+Q"
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Nothing for a cookie a client must not keep: no name, control bytes, a domain that is not the
// host's, or one already expired.
[[nodiscard]] std::optional<std::string> cookieFileLine(std::string_view headerValue, const std::string& host,
                                                        const std::string& requestPath, std::time_t now);

}  // namespace engine
