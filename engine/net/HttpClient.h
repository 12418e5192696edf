#pragma once
// Asynchronous HTTP over libcurl's multi interface. Nothing blocks: poll(), called once per frame
// by the main loop, moves the transfers on and hands out their events on the calling thread.
//
//   auto& http = engine::HttpClient::instance();
//   http.send(engine::HttpRequest::get(url, 300), [](const engine::HttpEvent& e) { ... });
//   http.poll();  // every frame
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "engine/base/Module.h"
#include "engine/net/HttpRequest.h"

namespace engine {

class HttpClient : public Module<HttpClient> {
public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(const HttpEvent&)>;

    static constexpr int kErrorCouldNotConnect = 7;  // CURLE_COULDNT_CONNECT
    static constexpr int kErrorTimeout = 28;         // CURLE_OPERATION_TIMEDOUT

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    static std::unique_ptr<HttpClient> createDefault() { return std::make_unique<HttpClient>(); }

    // Starts a request. Its events come from later calls of poll(), never from send() itself.
    RequestId send(HttpRequest request, Callback callback);
    // Drops a request; its callback is not called again. False when it is not known.
    bool cancel(RequestId id);

    void poll();
    [[nodiscard]] std::size_t activeCount() const { return transfers_.size(); }
    // The id of the last request sent (0 before any), and whether one sent up to it is still on
    // its way: a caller can wait for what was asked before a point and not for what came after.
    [[nodiscard]] RequestId lastId() const { return nextId_ - 1; }
    [[nodiscard]] bool activeUpTo(RequestId id) const {
        return !transfers_.empty() && transfers_.begin()->first <= id;
    }

    struct Transfer;

private:
    struct Ready {
        RequestId id;
        Callback callback;
        HttpEvent event;
    };

    void finish(Transfer& t, int result);
    // Ends, as timed out, every request that has gone its whole limit without a byte moving.
    void endSilent();
    void deliver();

    void* multi_ = nullptr;  // CURLM*
    RequestId nextId_ = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    std::deque<Ready> ready_;
    bool polling_ = false;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace engine
