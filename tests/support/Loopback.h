#pragma once
// Sockets on 127.0.0.1 for the tests that play a network peer, on ports the system picks.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test_support {

// A socket bound to a free loopback port, listening when backlog > 0; its port goes to `port`.
// -1 when the system refuses.
inline int bindLoopback(int& port, int backlog) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0 ||
        (backlog > 0 && ::listen(fd, backlog) != 0)) {
        ::close(fd);
        return -1;
    }
    port = ntohs(a.sin_port);
    return fd;
}

// A loopback port with nothing listening on it.
inline int unusedLoopbackPort() {
    int port = 0;
    const int fd = bindLoopback(port, 0);
    if (fd >= 0)
        ::close(fd);
    return port;
}

}  // namespace test_support
