#pragma once
// An HTTP server on 127.0.0.1 that keeps each request's head as the bytes that came, for what a
// parsing server would smooth away (a header sent with an empty value, a cookie's exact bytes).
// It serves one connection at a time and answers each request with the reply given for its
// number (from 1): an empty reply drops the connection unanswered, a reply without
// "Connection: close" keeps the connection for the next request. setPace() sends replies in
// pieces with a pause between them, as a slow link does.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/Loopback.h"

class RawHttpServer {
public:
    using Reply = std::function<std::string(int n)>;

    explicit RawHttpServer(Reply reply) : reply_(std::move(reply)) {
        fd_ = test_support::bindLoopback(port_, 8);
        thread_ = std::thread([this] { run(); });
    }
    ~RawHttpServer() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // A 200 reply with a JSON body and no cookie; `extra` are header lines, each ending in CRLF.
    static std::string json(const std::string& body, const std::string& extra = "", bool keepAlive = false) {
        return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\n" + extra +
               (keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n") + "\r\n" + body;
    }
    // Replies go out `bytes` at a time, `gap` apart.
    void setPace(std::size_t bytes, std::chrono::milliseconds gap) {
        paceBytes_ = bytes;
        paceGapMs_ = static_cast<int>(gap.count());
    }
    [[nodiscard]] std::vector<std::string> heads() const {
        std::lock_guard lock(mutex_);
        return heads_;
    }
    [[nodiscard]] int connections() const { return connections_; }

private:
    void run() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) != 1)
                continue;
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0)
                continue;
            ++connections_;
            serve(client);
            ::close(client);
        }
    }
    void serve(int client) {
        while (!stop_) {
            const std::string head = readRequest(client);
            if (head.empty())
                return;  // the client closed, or sent nothing
            int n = 0;
            {
                std::lock_guard lock(mutex_);
                heads_.push_back(head);
                n = static_cast<int>(heads_.size());
            }
            const std::string out = reply_(n);
            if (out.empty() || !sendPaced(client, out))
                return;
            if (out.find("\r\nConnection: close\r\n") < out.find("\r\n\r\n"))
                return;
        }
    }
    bool sendPaced(int client, const std::string& out) {
        const std::size_t step = paceBytes_ ? paceBytes_.load() : out.size();
        for (std::size_t at = 0; at < out.size(); at += step) {
            if (at > 0)
                for (int waited = 0; waited < paceGapMs_ && !stop_; waited += 5)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (stop_)
                return false;
            const std::size_t len = std::min(step, out.size() - at);
            if (::send(client, out.data() + at, len, MSG_NOSIGNAL) != static_cast<ssize_t>(len))
                return false;
        }
        return true;
    }
    // The head, after reading the body that its Content-Length announces (two seconds at most);
    // "" when no whole head came.
    std::string readRequest(int client) const {
        std::string in;
        std::size_t want = std::string::npos;
        for (int waits = 0; waits < 100 && in.size() < want && !stop_; ++waits) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 20) != 1)
                continue;
            char buf[4096];
            const ssize_t got = ::recv(client, buf, sizeof buf, 0);
            if (got <= 0)
                break;
            in.append(buf, static_cast<std::size_t>(got));
            const auto end = in.find("\r\n\r\n");
            if (end != std::string::npos && want == std::string::npos) {
                std::size_t length = 0;
                const auto at = in.find("Content-Length: ");
                if (at != std::string::npos && at < end)
                    length = std::stoul(in.substr(at + 16));
                want = end + 4 + length;
            }
        }
        const auto end = in.find("\r\n\r\n");
        return end == std::string::npos ? std::string() : in.substr(0, end + 2);
    }

    Reply reply_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    std::atomic<std::size_t> paceBytes_ = 0;
    std::atomic<int> paceGapMs_ = 0;
    std::atomic<int> connections_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> heads_;
};
