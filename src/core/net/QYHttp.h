#pragma once
// The core's one client for the game server (`https`). Requests wait in a queue and go one at a
// time, in order, as POST form values (a record or list as its JSON text) with a time-out; the
// cookies of the first reply with status 200 go with every later request. Every ending is told
// on the bus: `httpData` (the decoded reply), `httpDataError` and `httpFailed` (the request's
// fields), `justReLogin` (the session cookie changed: jar and queue emptied). Nobody gets a
// reply handed back: each listener picks its own by the reply's `function_id`.
//
//   core::G().https->pushData({{"function_id", 30088}}, core::coreprotocol::clientBugUrl);
//   // ... engine::HttpClient::instance().poll() once a frame delivers the endings.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/net/HttpClient.h"

namespace core {

class QYHttp {
public:
    static constexpr double kTimeoutSeconds = 10;
    static constexpr int kMaxTries = 10;
    static constexpr const char* kSessionCookie = "JSESSIONID";

    // One queued request: its field table (a record holding `function_id`), the full URL and
    // whether a failure is tried again.
    struct Entry {
        engine::Json data;
        std::string url;
        bool isrepeat = false;
    };

    // A field's value as the request carries it and the server reads it: a text as it is, a whole
    // number without a decimal point (10001.0 goes as "10001"), a record or list as JSON text.
    [[nodiscard]] static std::string formText(const engine::Json& value);

    QYHttp() = default;
    virtual ~QYHttp();
    QYHttp(const QYHttp&) = delete;
    QYHttp& operator=(const QYHttp&) = delete;

    // An empty queue.
    void init() { cleanMsg(); }

    // Queues a request to a path of the game server; a `function_id` already waiting or in
    // flight drops it unless canDitto. Sends at once when idle.
    virtual void pushData(const engine::Json& data, const std::string& url, bool isrepeat = false,
                          bool canDitto = false);
    // Empties the queue and forgets the request in flight. Sends nothing.
    void cleanMsg();

    // The time-out of each request, 10 seconds unless a test shortens it.
    void setTimeoutSeconds(double seconds) { timeoutSeconds_ = seconds; }

    [[nodiscard]] const std::vector<Entry>& msglist() const { return msglist_; }
    [[nodiscard]] bool sending() const { return sending_; }
    [[nodiscard]] int reConTimes() const { return reConTimes_; }
    [[nodiscard]] double timeoutSeconds() const { return timeoutSeconds_; }

private:
    void sendNextHttp();
    void onHttpData(const engine::HttpEvent& event);
    void onCompletedHttp(const engine::HttpEvent& event);
    void onFailedHttp(const engine::HttpEvent& event);
    // Takes the head out of the queue and returns its fields.
    engine::Json takeHead();
    // Sends a bus message; false when this client went away meanwhile.
    bool announce(const engine::Json& message);
    void cancelInFlight();

    std::vector<Entry> msglist_;
    bool sending_ = false;
    int reConTimes_ = 0;
    double timeoutSeconds_ = kTimeoutSeconds;
    std::optional<engine::HttpClient::RequestId> inFlight_;
    std::uint64_t sendCount_ = 0;  // which send an event belongs to
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace core
