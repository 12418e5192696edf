/*
 * Drives one TCP connection as a state machine on a clock that advances only by the steps given to
 * poll(). connect() looks the host up and starts on its first usable address; later ticks check
 * the pending connect, wait out the retry delay, or write and read. Failed attempts end in
 * attemptFailed() and lost connections in lose(), and these two choose between Waiting and Idle.
 * Events are only queued where they arise; deliver() calls the listeners as the last step of
 * poll(), so no listener runs in the middle of a state change.
 */
#include "engine/net/TcpClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Virtual time is a sum of frame steps; compare with a little slack.
constexpr double kEpsilon = 1e-9;

}  // namespace

const char* tcpEventName(TcpEventType type) {
    switch (type) {
        case TcpEventType::Connected:
            return "connected";
        case TcpEventType::Close:
            return "close";
        case TcpEventType::Closed:
            return "closed";
        case TcpEventType::ConnectFailure:
            return "connectFailure";
        case TcpEventType::Data:
            return "data";
    }
    return "unknown";
}

TcpClient::TcpClient(std::string name) : name_(std::move(name)) {}

// Closes without an event; whatever is still queued is never delivered.
TcpClient::~TcpClient() {
    closeSocket();
}

int TcpClient::addEventListener(TcpEventType type, Listener listener) {
    listeners_.push_back({nextHandle_, type, std::move(listener)});
    return nextHandle_++;
}

// A listener may call this during delivery: deliver() looks each handle up again before using it.
// An unknown handle changes nothing.
void TcpClient::removeEventListener(int handle) {
    std::erase_if(listeners_, [&](const Entry& e) { return e.handle == handle; });
}

void TcpClient::removeAllEventListeners() {
    listeners_.clear();
}

// True means only that an attempt was begun; the outcome comes as an event. A bad address leaves a
// current connection as it is, while a good one replaces it without a Close or Closed event.
bool TcpClient::connect(const std::string& host, int port, bool autoReconnect) {
    if (host.empty() || port <= 0 || port > 65535) {
        logError("[" + name_ + "] bad address " + host + ":" + std::to_string(port));
        return false;
    }
    closeSocket();
    host_ = host;
    port_ = port;
    autoReconnect_ = autoReconnect;
    // Retries share this start time, so the failure limit covers the whole round and not each
    // attempt.
    roundStart_ = now_;
    startAttempt();
    return true;
}

std::vector<TcpAddress> TcpClient::resolve(const std::string& host, int port, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type, getaddrinfo() may list the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    std::vector<TcpAddress> out;
    if (rc != 0) {
        error = std::string("cannot resolve: ") + ::gai_strerror(rc);
        return out;
    }
    for (const addrinfo* a = found; a; a = a->ai_next) {
        if (a->ai_addrlen > sizeof(sockaddr_storage))
            continue;
        TcpAddress address;
        std::memcpy(&address.address, a->ai_addr, a->ai_addrlen);
        address.length = a->ai_addrlen;
        char text[INET6_ADDRSTRLEN] = {};
        const void* raw =
            a->ai_family == AF_INET6
                ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(a->ai_addr)->sin6_addr)
                : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr);
        // The text serves only for messages, so the host name will do when the address cannot be
        // printed.
        address.text = ::inet_ntop(a->ai_family, raw, text, sizeof text) ? text : host;
        out.push_back(std::move(address));
    }
    ::freeaddrinfo(found);
    if (out.empty())
        error = "cannot resolve: no address";
    return out;
}

void TcpClient::startAttempt() {
    log("[" + name_ + "] connecting to " + host_ + ":" + std::to_string(port_));
    state_ = State::Connecting;
    broken_ = false;
    std::string error;
    // The lookup is repeated for every attempt, so a retry picks up a changed address.
    addresses_ = resolver_ ? resolver_(host_, port_, error) : resolve(host_, port_, error);
    addressIndex_ = 0;
    tryAddresses(error.empty() ? "no address" : error);
}

// Goes on from addressIndex_ and leaves it at the address being tried, where checkConnecting()
// finds it. The previous socket must be closed first, because fd_ is overwritten. An empty or
// used-up list fails the attempt with the last error.
void TcpClient::tryAddresses(std::string lastError) {
    for (; addressIndex_ < addresses_.size(); ++addressIndex_) {
        const TcpAddress& a = addresses_[addressIndex_];
        fd_ = ::socket(a.address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd_ < 0) {
            lastError = std::string("socket: ") + std::strerror(errno);
            continue;
        }
        const int rc = ::connect(fd_, reinterpret_cast<const sockaddr*>(&a.address), a.length);
        // Even an immediate success is left to checkConnecting(), so Connected is emitted in one
        // place.
        if (rc == 0 || errno == EINPROGRESS) {
            addressStart_ = now_;
            return;  // success or pending: the next tick looks
        }
        // errno is read before the close below, which may change it.
        lastError = a.text + ": " + std::strerror(errno);
        ::close(fd_);
        fd_ = -1;
    }
    attemptFailed(lastError);
}

// Schedules a retry while the round still has time, otherwise gives up with ConnectFailure. With a
// limit of 10 s and a delay of 4 s, attempts refused at once start at about 0, 4 and 8 s; the one
// due at 12 s never starts, because tick() ends the wait at 10 s.
void TcpClient::attemptFailed(const std::string& why) {
    closeSocket();
    if (autoReconnect_ && !pastFailureTime()) {
        log("[" + name_ + "] connection attempt failed (" + why + "), trying again in " +
            std::to_string(reconnectDelay_) + " s");
        state_ = State::Waiting;
        retryAt_ = now_ + reconnectDelay_;
        return;
    }
    logError("[" + name_ + "] cannot connect to " + host_ + ":" + std::to_string(port_) + " (" + why + ")");
    state_ = State::Idle;
    autoReconnect_ = false;
    emit(TcpEventType::ConnectFailure);
}

bool TcpClient::pastFailureTime() const {
    // Ten steps of 0.1 add up to slightly less than 1; without the slack a limit of 1 s would be
    // met a step late.
    return now_ - roundStart_ + kEpsilon >= connectFailureTime_;
}

// True means the bytes were queued, not that they arrived. A write error shows up later, as a
// Closed event.
bool TcpClient::send(std::string_view bytes) {
    if (state_ != State::Connected) {
        logError("[" + name_ + "] send while not connected: " + std::to_string(bytes.size()) +
                 " bytes dropped");
        return false;
    }
    outgoing_.append(bytes);
    flush();
    return true;
}

void TcpClient::flush() {
    while (!outgoing_.empty() && fd_ >= 0 && !broken_) {
        // MSG_NOSIGNAL turns a write to a dead connection into an error instead of a SIGPIPE that
        // would end the process. The kernel may take only part: of 10 bytes with 6 taken, the last
        // 4 stay queued.
        ssize_t n = ::send(fd_, outgoing_.data(), outgoing_.size(), MSG_NOSIGNAL);
        if (n > 0) {
            outgoing_.erase(0, static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;  // the rest goes on a later tick
        } else {
            // Only marked here; serviceConnection() reports the loss, so send() itself never
            // changes the state.
            broken_ = true;
        }
    }
}

void TcpClient::close() {
    bool had = state_ != State::Idle;
    closeSocket();
    state_ = State::Idle;
    autoReconnect_ = false;
    if (had)
        log("[" + name_ + "] closed by its owner");
    // Queued even when there was nothing to close, unlike Closed in disconnect(), which needs an
    // established connection.
    emit(TcpEventType::Close);
}

void TcpClient::disconnect() {
    bool wasConnected = state_ == State::Connected;
    closeSocket();
    state_ = State::Idle;
    autoReconnect_ = false;
    if (wasConnected) {
        log("[" + name_ + "] disconnected");
        emit(TcpEventType::Closed);
    }
}

// Counts as a loss and not as the owner's wish, so automatic reconnecting still applies.
void TcpClient::dropConnection(const std::string& why) {
    if (state_ == State::Connected)
        lose(why);
}

// Leaves state_ and the address list alone: checkConnecting() relies on that when it moves to the
// next address. Unsent bytes are cleared so that they cannot leak into the next connection.
void TcpClient::closeSocket() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    outgoing_.clear();
    broken_ = false;
    moreToRead_ = false;
}

void TcpClient::poll(double dtSeconds) {
    if (dtSeconds > 0) {
        now_ += dtSeconds;
        sinceTick_ += dtSeconds;
    }
    if (sinceTick_ + kEpsilon >= tickTime_) {
        // Set to zero rather than reduced by the tick length: a frame of 0.35 s with a tick of 0.1
        // s runs one tick, not three.
        sinceTick_ = 0;
        tick();
    } else if (state_ == State::Connected && moreToRead_ && !readingPaused_) {
        // Between ticks, only a read that was cut short or paused is continued.
        serviceConnection();
    }
    deliver();
}

void TcpClient::tick() {
    switch (state_) {
        case State::Idle:
            break;
        case State::Connecting:
            checkConnecting();
            break;
        case State::Waiting:
            if (pastFailureTime())
                attemptFailed("no connection within " + std::to_string(connectFailureTime_) + " s");
            else if (now_ + kEpsilon >= retryAt_)
                startAttempt();
            break;
        case State::Connected:
            serviceConnection();
            break;
    }
}

void TcpClient::checkConnecting() {
    pollfd p{fd_, POLLOUT, 0};
    int rc = ::poll(&p, 1, 0);
    const bool othersLeft = addressIndex_ + 1 < addresses_.size();
    if (rc > 0) {
        // A ready socket means the connect has ended, well or badly; SO_ERROR tells which.
        int err = 0;
        socklen_t len = sizeof err;
        if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0)
            err = errno;
        if (err == 0) {
            log("[" + name_ + "] connected to " + host_ + ":" + std::to_string(port_));
            state_ = State::Connected;
            // Queued before the first read, so Connected always precedes the Data of its
            // connection.
            emit(TcpEventType::Connected);
            serviceConnection();  // bytes may already be waiting
            return;
        }
        const std::string why = addresses_[addressIndex_].text + ": " + std::strerror(err);
        if (othersLeft) {
            log("[" + name_ + "] " + why + ", trying the next address");
            closeSocket();
            ++addressIndex_;
            tryAddresses(why);
            return;
        }
        attemptFailed(why);
        return;
    }
    if (pastFailureTime()) {
        autoReconnect_ = false;
        attemptFailed("no answer within " + std::to_string(connectFailureTime_) + " s");
    } else if (othersLeft && now_ - addressStart_ + kEpsilon >= kAddressWait) {
        // Built before the index moves on, so it names the address that stayed silent. The last
        // address has no such wait of its own; only the limit of the round ends it.
        const std::string why = addresses_[addressIndex_].text + ": no answer";
        log("[" + name_ + "] " + why + ", trying the next address");
        closeSocket();
        ++addressIndex_;
        tryAddresses(why);
    }
}

void TcpClient::serviceConnection() {
    // Writing comes first so that a failed write is handled in this same call.
    flush();
    std::string received;
    bool ended = broken_;
    std::string why = broken_ ? "write failed" : "";
    char buf[16 * 1024];
    moreToRead_ = readingPaused_;  // what waits is read once the owner has caught up
    while (!ended && !readingPaused_) {
        if (received.size() >= kMaxReadPerTick) {
            moreToRead_ = true;  // the rest at the next poll, so no frame waits on a flood
            break;
        }
        // Keeps the last read from going over the cap.
        const std::size_t room = std::min(sizeof buf, kMaxReadPerTick - received.size());
        ssize_t n = ::recv(fd_, buf, room, 0);
        if (n > 0) {
            received.append(buf, static_cast<std::size_t>(n));
        } else if (n == 0) {
            ended = true;
            why = "closed by the server";
        } else if (errno == EINTR) {
            continue;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            break;
        } else {
            ended = true;
            why = std::strerror(errno);
        }
    }
    // What arrived before the end is queued ahead of Closed, so the owner still gets the final
    // bytes.
    if (!received.empty())
        emit(TcpEventType::Data, std::move(received));
    if (ended)
        lose(why);
}

void TcpClient::lose(const std::string& why) {
    log("[" + name_ + "] connection lost (" + why + ")");
    closeSocket();
    emit(TcpEventType::Closed);
    if (autoReconnect_) {
        state_ = State::Waiting;
        // A lost connection opens a new round with the full time limit, whatever the first connect
        // used up.
        roundStart_ = now_;
        retryAt_ = now_ + reconnectDelay_;
    } else {
        state_ = State::Idle;
    }
}

void TcpClient::emit(TcpEventType type, std::string data) {
    pending_.push_back({type, tcpEventName(type), std::move(data)});
}

void TcpClient::deliver() {
    std::weak_ptr<char> alive = alive_;
    while (!pending_.empty()) {
        TcpEvent event = std::move(pending_.front());
        pending_.pop_front();
        // Handles are collected first, so a listener added while this event is handed out does not
        // get it. Events that a listener causes, such as by calling close(), join the queue and go
        // out in this same loop.
        std::vector<int> handles;
        for (const auto& e : listeners_)
            if (e.type == event.type)
                handles.push_back(e.handle);
        for (int h : handles) {
            auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                   [&](const Entry& e) { return e.handle == h; });
            if (it == listeners_.end())
                continue;  // removed by an earlier listener
            // A copy, because the listener may remove itself or add others, which would destroy or
            // move the function while it runs.
            Listener fn = it->fn;
            guarded([&] { fn(event); });
            // After this no member may be touched; the weak pointer is a local and outlives the
            // client.
            if (alive.expired())
                return;  // a listener destroyed the client
        }
    }
}

}  // namespace engine
