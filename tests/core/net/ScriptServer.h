/*
 * Takes each POST on any path through serve(), which records it, waits while the server is held
 * and then runs the current reply script. The requests arrive on the server's threads while the
 * test calls the other methods, so one mutex guards the script, the record and the counters. The
 * test gets copies and never a reference into the record. The script itself runs without the lock.
 */
#pragma once
// A real HTTP server on 127.0.0.1 (any free port) for the client's tests, in a thread of its
// own: each test scripts its replies and reads back what arrived, in order. A held server keeps
// its answers back until released (at most 5 s), to make a request outlive a time-out.
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ScriptServer {
public:
    struct Seen {
        std::string path;
        std::multimap<std::string, std::string> form;
        bool hasCookie = false;
        std::string cookie;

        [[nodiscard]] std::string field(const std::string& key) const {
            auto it = form.find(key);
            return it == form.end() ? "<none>" : it->second;
        }
    };
    // n counts the requests so far, from 1.
    using Reply = std::function<void(int n, const httplib::Request&, httplib::Response&)>;

    // The port is bound before the thread starts, so port() is valid as soon as the object exists.
    // The wait, at most 3 s, keeps a very short test from reaching stop() before the server
    // listens.
    ScriptServer() {
        server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) { serve(req, res); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!server_.is_running() && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
    }
    ~ScriptServer() {
        // Comes first, since a handler still held would make the join wait for up to 5 s.
        release();
        server_.stop();
        thread_.join();
    }

    [[nodiscard]] int port() const { return port_; }
    void reply(Reply r) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(r);
    }
    // Echoes function_id with result 0 (the default).
    static void ok(int, const httplib::Request& req, httplib::Response& res) {
        res.set_content("{\"function_id\":" + req.get_param_value("function_id") + ",\"result\":0}",
                        "application/json");
    }
    void hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        cv_.notify_all();
    }
    [[nodiscard]] std::vector<Seen> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    // Takes no lock of its own: seen() does, and locking the same mutex twice in one thread is not
    // allowed.
    [[nodiscard]] std::vector<std::string> ids() const {
        std::vector<std::string> out;
        for (const auto& s : seen())
            out.push_back(s.field("function_id"));
        return out;
    }
    [[nodiscard]] int mostAtOnce() const {
        std::lock_guard lock(mutex_);
        return mostAtOnce_;
    }

private:
    void serve(const httplib::Request& req, httplib::Response& res) {
        Reply r;
        int n = 0;
        {
            std::unique_lock lock(mutex_);
            mostAtOnce_ = std::max(mostAtOnce_, ++atOnce_);
            // Recorded before the wait, so a test can see a held request, and n is its place in
            // the order of arrival.
            seen_.push_back({req.path,
                             {req.params.begin(), req.params.end()},
                             req.has_header("Cookie"),
                             req.get_header_value("Cookie")});
            n = static_cast<int>(seen_.size());
            // Waiting gives the mutex up, so release() and further requests can get in meanwhile.
            cv_.wait_for(lock, std::chrono::seconds(5), [this] { return !held_; });
            // Copied after the wait and called outside the lock: a script set during the hold
            // takes effect, and a script may call seen() without blocking itself.
            r = reply_;
        }
        r(n, req, res);
        std::lock_guard lock(mutex_);
        --atOnce_;
    }

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    Reply reply_ = &ScriptServer::ok;
    std::vector<Seen> seen_;
    bool held_ = false;
    int atOnce_ = 0;
    int mostAtOnce_ = 0;
};
