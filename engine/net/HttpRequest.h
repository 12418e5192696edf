#pragma once
// One HTTP request as a value, and what comes back of it.
//
//   auto r = engine::HttpRequest::post("http://127.0.0.1:8080/quillory/User", {{"function_id", "30088"}},
//   10); r.cookie = "JSESSIONID=abc";
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };
    using Form = std::vector<std::pair<std::string, std::string>>;

    Method method = Method::Get;
    std::string url;
    Form form;  // POST values, sent URL-encoded in this order
    // The Cookie header's text ("a=1; b=2"); nothing sends no header, "" an empty one.
    std::optional<std::string> cookie;
    // How long the request may go without a byte moving either way (connecting included); a
    // reply that keeps arriving is never cut however long it takes. 0 sets no limit.
    double timeoutSeconds = 0;

    static HttpRequest get(std::string url, double timeoutSeconds = 0) {
        return {Method::Get, std::move(url), {}, {}, timeoutSeconds};
    }
    static HttpRequest post(std::string url, Form form, double timeoutSeconds = 0) {
        return {Method::Post, std::move(url), std::move(form), {}, timeoutSeconds};
    }
};

enum class HttpEventType { Progress, Completed, Failed };

// "progress", "completed" (a reply came, whatever its status) or "failed" (no reply: network
// error, time-out). A redirect is not followed: it is the reply, with its 3xx status.
struct HttpEvent {
    HttpEventType type = HttpEventType::Failed;
    std::string name;
    long statusCode = 0;
    std::vector<std::uint8_t> body;
    int errorCode = 0;  // libcurl's code; 0 unless failed
    std::string errorMessage;
    // The cookies the reply set, every one, one a line: domain, domain-access flag, path, secure
    // flag, expiry, name, value, separated by tabs (the Netscape cookie-file layout; an HttpOnly
    // cookie's domain carries the prefix "#HttpOnly_"). The value is the bytes the server sent.
    std::string cookies;
    std::int64_t received = 0;  // progress: body bytes so far
    std::int64_t total = 0;     // progress: expected body bytes, 0 when unknown

    [[nodiscard]] std::string bodyText() const { return std::string(body.begin(), body.end()); }
};

}  // namespace engine
