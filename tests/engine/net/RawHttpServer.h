#pragma once
// An HTTP server on 127.0.0.1 that keeps each request's head as the bytes that came, for what a
// parsing server would smooth away (a header sent with an empty value). It answers every
// request, one connection at a time, with the reply given for its number (from 1) and closes.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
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
    // A 200 reply with a JSON body and no cookie.
    static std::string json(const std::string& body) {
        return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }
    [[nodiscard]] std::vector<std::string> heads() const {
        std::lock_guard lock(mutex_);
        return heads_;
    }

private:
    void run() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) != 1)
                continue;
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0)
                continue;
            const std::string head = readRequest(client);
            int n = 0;
            {
                std::lock_guard lock(mutex_);
                heads_.push_back(head);
                n = static_cast<int>(heads_.size());
            }
            const std::string out = reply_(n);
            ::send(client, out.data(), out.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }
    // The head, after reading the body that its Content-Length announces (two seconds at most).
    static std::string readRequest(int client) {
        std::string in;
        std::size_t want = std::string::npos;
        for (int waits = 0; waits < 100 && in.size() < want; ++waits) {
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
        return in.substr(0, in.find("\r\n\r\n") + 2);
    }

    Reply reply_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    mutable std::mutex mutex_;
    std::vector<std::string> heads_;
};
