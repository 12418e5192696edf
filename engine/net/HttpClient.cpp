#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/net/SetCookie.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

struct Counters {
    curl_off_t received = 0;
    curl_off_t total = 0;
    curl_off_t sent = 0;
    Clock::time_point lastActivity = Clock::now();
};

// What the reply's head told so far: the cookies of the reply being read (an interim 1xx reply's
// are dropped when the next head begins; trailers after the body are not a head).
struct Head {
    std::string host;
    std::string path;
    std::string cookies;
    long status = 0;
    bool done = false;
};

}  // namespace

struct HttpClient::Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    Callback callback;
    std::vector<std::uint8_t> body;
    std::string postFields;
    std::string cookie;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Counters progress;
    Head head;
    curl_off_t reported = 0;
    double idleLimit = 0;  // seconds without a byte moving; 0: none

    ~Transfer() {
        if (easy)
            curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

namespace {

CURLM* asMulti(void* m) {
    return static_cast<CURLM*>(m);
}

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    t->body.insert(t->body.end(), data, data + size * count);
    t->progress.lastActivity = Clock::now();
    return size * count;
}

std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    t->progress.lastActivity = Clock::now();
    const std::string_view line(data, size * count);
    Head& head = t->head;
    if (line.starts_with("HTTP/")) {
        head.cookies.clear();
        head.done = false;
        const auto space = line.find(' ');
        head.status =
            space == std::string_view::npos ? 0 : std::atol(std::string(line.substr(space + 1, 3)).c_str());
    } else if (line == "\r\n" || line == "\n") {
        head.done = head.status >= 200;
    } else if (!head.done && line.size() > 11 && curl_strnequal(line.data(), "set-cookie:", 11)) {
        if (auto cookie = cookieFileLine(line.substr(11), head.host, head.path, std::time(nullptr)))
            head.cookies += *cookie + '\n';
    }
    return size * count;
}

int onProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t ulNow) {
    auto* counters = static_cast<Counters*>(user);
    if (dlNow != counters->received || ulNow != counters->sent)
        counters->lastActivity = Clock::now();
    counters->received = dlNow;
    counters->total = dlTotal;
    counters->sent = ulNow;
    return 0;
}

// The host and path that a cookie without Domain or Path belongs to.
void requestPlace(const std::string& url, Head& head) {
    CURLU* u = curl_url();
    if (!u)
        return;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* part = nullptr;
        if (curl_url_get(u, CURLUPART_HOST, &part, 0) == CURLUE_OK)
            head.host = part;
        curl_free(part);
        part = nullptr;
        if (curl_url_get(u, CURLUPART_PATH, &part, 0) == CURLUE_OK)
            head.path = part;
        curl_free(part);
    }
    curl_url_cleanup(u);
}

std::string escape(CURL* easy, const std::string& text) {
    char* e = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
    std::string out = e ? e : "";
    curl_free(e);
    return out;
}

// A line break in a header value would start a header of its own.
std::string oneLine(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

}  // namespace

HttpClient::HttpClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    for (auto& [id, t] : transfers_)
        curl_multi_remove_handle(asMulti(multi_), t->easy);
    transfers_.clear();
    curl_multi_cleanup(asMulti(multi_));
}

HttpClient::RequestId HttpClient::send(HttpRequest request, Callback callback) {
    auto t = std::make_unique<Transfer>();
    t->id = nextId_++;
    t->callback = std::move(callback);
    t->easy = curl_easy_init();
    CURL* e = t->easy;
    bool ok = e != nullptr && multi_ != nullptr;
    if (ok) {
        curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect is the server's answer, not a detour: its status ends the request, and
        // cookies set on the way can never pass for the final reply's.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        // The reply's cookies are read from its head here, every one of them: libcurl's own
        // cookie engine keeps no more than 50 of a reply.
        requestPlace(request.url, t->head);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t->progress);
        if (request.cookie && !request.cookie->empty()) {
            t->cookie = oneLine(*request.cookie);
            curl_easy_setopt(e, CURLOPT_COOKIE, t->cookie.c_str());
        } else if (request.cookie) {
            t->headers = curl_slist_append(t->headers, "Cookie;");  // libcurl's form of "Cookie:"
        }
        if (request.timeoutSeconds > 0) {
            // Only silence ends a request (poll() watches it): a slow reply may take its time.
            t->idleLimit = request.timeoutSeconds;
            long ms = std::max(1L, static_cast<long>(request.timeoutSeconds * 1000));
            curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
        }
        if (request.method == HttpRequest::Method::Post) {
            // A POST reaches the server once at most. libcurl sends a request again, unasked,
            // when a kept-alive connection turns out dead after it went out, and after a 417 to
            // "Expect: 100-continue": so every POST gets a connection of its own, and no Expect.
            curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
            curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
            t->headers = curl_slist_append(t->headers, "Expect:");
            for (const auto& [key, value] : request.form) {
                if (!t->postFields.empty())
                    t->postFields += '&';
                t->postFields += escape(e, key) + "=" + escape(e, value);
            }
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postFields.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postFields.c_str());
        }
        if (t->headers)
            curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        t->progress.lastActivity = Clock::now();
        ok = curl_multi_add_handle(asMulti(multi_), e) == CURLM_OK;
    }
    RequestId id = t->id;
    if (!ok) {
        // Reported like any other failure, from the next poll().
        logError("http: cannot start a request to " + request.url);
        HttpEvent ev;
        ev.type = HttpEventType::Failed;
        ev.name = "failed";
        ev.errorCode = CURLE_FAILED_INIT;
        ev.errorMessage = "request could not be started";
        ready_.push_back({id, t->callback, std::move(ev)});
        return id;
    }
    transfers_.emplace(id, std::move(t));
    return id;
}

bool HttpClient::cancel(RequestId id) {
    bool known = false;
    auto it = transfers_.find(id);
    if (it != transfers_.end()) {
        curl_multi_remove_handle(asMulti(multi_), it->second->easy);
        transfers_.erase(it);
        known = true;
    }
    auto before = ready_.size();
    std::erase_if(ready_, [&](const Ready& r) { return r.id == id; });
    return known || ready_.size() != before;
}

void HttpClient::finish(Transfer& t, int result) {
    HttpEvent ev;
    ev.type = result == CURLE_OK ? HttpEventType::Completed : HttpEventType::Failed;
    ev.name = result == CURLE_OK ? "completed" : "failed";
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &ev.statusCode);
    ev.body = std::move(t.body);
    ev.received = static_cast<std::int64_t>(ev.body.size());
    ev.total = ev.received;
    if (result != CURLE_OK) {
        ev.errorCode = result;
        ev.errorMessage =
            t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(static_cast<CURLcode>(result));
    }
    ev.cookies = std::move(t.head.cookies);
    ready_.push_back({t.id, std::move(t.callback), std::move(ev)});
}

void HttpClient::poll() {
    if (polling_)
        return;  // a callback polling again waits for the next frame
    polling_ = true;
    int running = 0;
    curl_multi_perform(asMulti(multi_), &running);

    for (auto& [id, t] : transfers_) {
        if (t->progress.received > t->reported) {
            t->reported = t->progress.received;
            HttpEvent ev;
            ev.type = HttpEventType::Progress;
            ev.name = "progress";
            ev.received = static_cast<std::int64_t>(t->progress.received);
            ev.total = static_cast<std::int64_t>(t->progress.total);
            ready_.push_back({id, t->callback, std::move(ev)});
        }
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(asMulti(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE)
            continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        int result = msg->data.result;
        curl_multi_remove_handle(asMulti(multi_), msg->easy_handle);
        if (!t)
            continue;
        RequestId id = t->id;
        finish(*t, result);
        transfers_.erase(id);
    }
    endSilent();
    deliver();
}

void HttpClient::endSilent() {
    const auto now = Clock::now();
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        Transfer& t = *it->second;
        const std::chrono::duration<double> quiet = now - t.progress.lastActivity;
        if (t.idleLimit <= 0 || quiet.count() < t.idleLimit) {
            ++it;
            continue;
        }
        curl_multi_remove_handle(asMulti(multi_), t.easy);
        std::snprintf(t.errorBuffer, sizeof t.errorBuffer, "no bytes for %.1f seconds", quiet.count());
        finish(t, CURLE_OPERATION_TIMEDOUT);
        it = transfers_.erase(it);
    }
}

void HttpClient::deliver() {
    std::weak_ptr<char> alive = alive_;
    while (!ready_.empty()) {
        Ready r = std::move(ready_.front());
        ready_.pop_front();
        if (r.callback)
            guarded([&] { r.callback(r.event); });
        if (alive.expired())
            return;  // a callback dropped the client
    }
    polling_ = false;
}

}  // namespace engine
