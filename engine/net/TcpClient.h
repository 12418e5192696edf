#pragma once
// A TCP client on a non-blocking socket, checked once per tick on the time that poll() is given
// (virtual time: no wall clock, so runs are repeatable). Events are delivered from poll(), on the
// caller's thread, in the order they happened; a listener may close or even destroy the client.
//
//   engine::TcpClient tcp("game");
//   tcp.addEventListener(engine::TcpEventType::Data, [](const engine::TcpEvent& e) { use(e.data); });
//   tcp.connect("127.0.0.1", 50000, /*autoReconnect=*/true);
//   tcp.poll(dt);  // every frame
//
// Events: Connected; Close (the client was closed by its owner); Closed (an established connection
// ended: the peer closed, an error, or disconnect()); ConnectFailure (no connection could be made
// within the connection-failure time, or a single try failed without auto-reconnection); Data.
// With auto-reconnection a lost connection or a refused try is tried again after the reconnection
// delay, until the connection-failure time has passed since the first try of that round. A try
// goes through every address of the host name in turn (::1, then 127.0.0.1, ...): a refused one
// passes to the next at once, one that does not answer within kAddressWait while others remain
// too. Data is read at most kMaxReadPerTick bytes at a time, so a peer sending at line rate
// cannot hold up a frame; a read that stops at the limit goes on at the next poll().
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <sys/socket.h>

namespace engine {

enum class TcpEventType { Connected, Close, Closed, ConnectFailure, Data };

// "connected", "close", "closed", "connectFailure", "data".
[[nodiscard]] const char* tcpEventName(TcpEventType type);

// One address a host name resolves to, with the port.
struct TcpAddress {
    sockaddr_storage address{};
    socklen_t length = 0;
    std::string text;  // for log lines
};

struct TcpEvent {
    TcpEventType type;
    std::string name;
    std::string data;  // received bytes (Data only)
};

class TcpClient {
public:
    using Listener = std::function<void(const TcpEvent&)>;
    // The addresses of a host in the order to try; an error text and nothing when none.
    using Resolver =
        std::function<std::vector<TcpAddress>(const std::string& host, int port, std::string& error)>;

    static constexpr double kAddressWait = 2.0;
    static constexpr std::size_t kMaxReadPerTick = 64 * 1024;

    // getaddrinfo's answer, in its order.
    [[nodiscard]] static std::vector<TcpAddress> resolve(const std::string& host, int port,
                                                         std::string& error);

    explicit TcpClient(std::string name = "tcp");
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    void setName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& name() const { return name_; }
    void setTickTime(double seconds) { tickTime_ = seconds; }
    void setReconnectDelay(double seconds) { reconnectDelay_ = seconds; }
    void setConnectFailureTime(double seconds) { connectFailureTime_ = seconds; }
    // Where host names are looked up (resolve() unless set).
    void setResolver(Resolver resolver) { resolver_ = std::move(resolver); }
    // Stops reading while the owner still has received bytes to work through; the peer then waits
    // (TCP's own flow control) instead of the bytes piling up here.
    void pauseReading(bool paused) { readingPaused_ = paused; }
    [[nodiscard]] double tickTime() const { return tickTime_; }
    [[nodiscard]] double reconnectDelay() const { return reconnectDelay_; }
    [[nodiscard]] double connectFailureTime() const { return connectFailureTime_; }

    int addEventListener(TcpEventType type, Listener listener);
    void removeEventListener(int handle);
    void removeAllEventListeners();

    // Starts connecting (dropping any connection it had); false, with a log line, when the
    // address cannot be used at all.
    bool connect(const std::string& host, int port, bool autoReconnect);
    [[nodiscard]] bool isConnected() const { return state_ == State::Connected; }
    [[nodiscard]] const std::string& host() const { return host_; }
    [[nodiscard]] int port() const { return port_; }

    // Queues bytes for the connection; false when not connected.
    bool send(std::string_view bytes);

    // Stops everything: the connection, a connection attempt and any reconnection. Sends Close.
    void close();
    // Ends the connection (Closed, when there was one) and turns auto-reconnection off.
    void disconnect();
    // Ends the connection as if it had been lost (Closed), for an owner that can no longer trust
    // the stream; with auto-reconnection a new connection follows after the reconnection delay.
    void dropConnection(const std::string& why);

    // Advances the client's time; on each tick checks the socket and delivers the events.
    void poll(double dtSeconds);
    [[nodiscard]] double now() const { return now_; }

private:
    enum class State { Idle, Connecting, Waiting, Connected };

    void tick();
    void startAttempt();
    // Starts connecting to the first address from addressIndex_ on that takes a socket.
    void tryAddresses(std::string lastError);
    void attemptFailed(const std::string& why);
    void checkConnecting();
    void serviceConnection();
    void flush();
    void lose(const std::string& why);
    void closeSocket();
    void emit(TcpEventType type, std::string data = {});
    void deliver();
    [[nodiscard]] bool pastFailureTime() const;

    std::string name_;
    std::string host_;
    int port_ = 0;
    double tickTime_ = 0.2;
    double reconnectDelay_ = 1.0;
    double connectFailureTime_ = 20.0;
    bool autoReconnect_ = false;

    State state_ = State::Idle;
    int fd_ = -1;
    double now_ = 0;
    double sinceTick_ = 0;
    double roundStart_ = 0;  // first try of the current connecting round
    double retryAt_ = 0;
    bool broken_ = false;      // a write failed; the loss is handled on the next tick
    bool moreToRead_ = false;  // the last read stopped at its limit
    bool readingPaused_ = false;
    Resolver resolver_;
    std::vector<TcpAddress> addresses_;
    std::size_t addressIndex_ = 0;
    double addressStart_ = 0;
    std::string outgoing_;

    struct Entry {
        int handle;
        TcpEventType type;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextHandle_ = 1;
    std::deque<TcpEvent> pending_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace engine
