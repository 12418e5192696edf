#pragma once
// A TCP peer on 127.0.0.1 for the socket tests: a listening socket on a port the system picks,
// the connections it accepts, and reads and writes bounded by a time-out (never a bare wait).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "tests/support/Loopback.h"

class LoopbackPeer {
public:
    LoopbackPeer() { fd_ = test_support::bindLoopback(port_, 4); }
    ~LoopbackPeer() {
        dropClient();
        if (fd_ >= 0)
            ::close(fd_);
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    [[nodiscard]] int port() const { return port_; }
    // A port on which nothing listens.
    static int deadPort() {
        LoopbackPeer p;
        return p.port();
    }

    // Accepts one waiting connection, if there is one within `ms`.
    bool accept(int ms = 0) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, ms) != 1)
            return false;
        dropClient();
        client_ = ::accept(fd_, nullptr, nullptr);
        return client_ >= 0;
    }
    void dropClient() {
        if (client_ >= 0)
            ::close(client_);
        client_ = -1;
    }
    void write(const std::string& bytes) const {
        std::size_t sent = 0;
        while (client_ >= 0 && sent < bytes.size()) {
            ssize_t n = ::send(client_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += static_cast<std::size_t>(n);
        }
    }
    // Exactly n bytes, or what came within two seconds.
    std::string read(std::size_t n) const {
        std::string out;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (client_ >= 0 && out.size() < n && std::chrono::steady_clock::now() < until) {
            pollfd p{client_, POLLIN, 0};
            if (::poll(&p, 1, 50) != 1)
                continue;
            char buf[4096];
            ssize_t got = ::recv(client_, buf, std::min(sizeof buf, n - out.size()), 0);
            if (got <= 0)
                break;
            out.append(buf, static_cast<std::size_t>(got));
        }
        return out;
    }
    // Whether anything waits to be read within `ms`.
    [[nodiscard]] bool readable(int ms) const {
        pollfd p{client_, POLLIN, 0};
        return client_ >= 0 && ::poll(&p, 1, ms) == 1;
    }

private:
    int fd_ = -1;
    int client_ = -1;
    int port_ = 0;
};
