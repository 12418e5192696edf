/*
 * Drives the TCP client through connecting, framing, failing, reconnecting and flow control,
 * against plain sockets on the loopback. The client does its work inside poll(), which the tests
 * call with a time step, so delays of many seconds pass in virtual time while the sockets are
 * real. A Recorder notes each event with the client's clock, and the tests compare the order and
 * times of what it collected. Listener plays the server, and its kernel queue completes handshakes
 * before accept() is called, so client and server can share one thread.
 */
#include "engine/net/TcpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/base/Log.h"
#include "engine/net/ByteBuffer.h"
#include "tests/support/Loopback.h"

namespace engine {
namespace {

// A listening socket on the loopback, on a port the system picks.
class Listener {
public:
    Listener() {
        fd_ = test_support::bindLoopback(port_, 4);
        // EXPECT, since a fatal ASSERT cannot be used in a constructor. A test goes on with fd_ at
        // -1 if the bind failed.
        EXPECT_GE(fd_, 0);
    }
    ~Listener() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    [[nodiscard]] int port() const { return port_; }
    // A connection the client has made (waits at most a second: the handshake is already done).
    int accept() {
        pollfd p{fd_, POLLIN, 0};
        // Polling first turns a missing connection into -1 after a second instead of a test that
        // hangs in accept().
        if (::poll(&p, 1, 1000) != 1)
            return -1;
        return ::accept(fd_, nullptr, nullptr);
    }
    void stop() {
        ::close(fd_);
        // Marks the socket as closed; otherwise the destructor would close the same number again,
        // which may belong to another socket by then. The port number stays readable.
        fd_ = -1;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Records every event with the virtual time it came at.
struct Recorder {
    // The listeners keep this pointer, so a Recorder must stay where it is and live for as long as
    // its client is polled.
    explicit Recorder(TcpClient& c) : client(c) {
        for (auto t : {TcpEventType::Connected, TcpEventType::Close, TcpEventType::Closed,
                       TcpEventType::ConnectFailure, TcpEventType::Data})
            client.addEventListener(t, [this](const TcpEvent& e) {
                names.push_back(e.name);
                times.push_back(client.now());
                // Data pieces are joined into one stream, because TCP does not keep the boundaries
                // of the sender's writes.
                if (e.type == TcpEventType::Data)
                    data += e.data;
            });
    }
    // Polls one tick at a time until `name` has come (at most `ticks` ticks).
    bool waitFor(const std::string& name, int ticks = 50) {
        for (int i = 0; i < ticks; ++i) {
            // Only events from the poll just made are searched. That lets a test wait for a second
            // "connected" after the first without matching the old one.
            std::size_t before = names.size();
            client.poll(client.tickTime());
            for (std::size_t k = before; k < names.size(); ++k)
                if (names[k] == name)
                    return true;
        }
        return false;
    }
    [[nodiscard]] int count(const std::string& name) const {
        return int(std::count(names.begin(), names.end(), name));
    }

    TcpClient& client;
    std::vector<std::string> names;
    std::vector<double> times;
    std::string data;
};

// A frame is a big-endian length, an id and the text. The length counts the id and text but not
// itself: frame(7, "") has length 4 and takes 8 bytes.
std::string frame(std::int32_t id, const std::string& text) {
    ByteBuffer b;
    b.writeUInt32(std::uint32_t(4 + text.size()));
    b.writeInt32(id);
    b.writeString(text);
    return b.bytes();
}

// Cuts whole frames off the front of a buffer, as the socket client's packet buffer does.
std::vector<std::pair<std::int32_t, std::string>> takeFrames(ByteBuffer& in) {
    std::vector<std::pair<std::int32_t, std::string>> out;
    // An unfinished frame stays at the front of the buffer, so reading starts over from its length
    // once more bytes have been added.
    in.setPosition(0);
    while (in.available() >= 4) {
        std::size_t start = in.position();
        std::uint32_t length = *in.readUInt32();
        // available() no longer includes the four length bytes here. A length under 4 could not
        // hold the id, and length - 4 below would wrap round to a huge number.
        if (in.available() < length || length < 4) {
            // Puts the length back, so that the next call sees the frame from its start.
            in.setPosition(start);
            break;
        }
        std::int32_t id = *in.readInt32();
        out.emplace_back(id, *in.readString(length - 4));
        // Drops the finished frame, so the next round starts at position 0 again.
        in.discardRead();
    }
    return out;
}

// Silences the log during each test and puts the former sink back afterwards.
class TcpTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = setLogSink([](LogLevel, std::string_view) {});
    }
    void TearDown() override { setLogSink(previous); }
    LogSink previous;
};

TEST(ByteBuffer, BigEndianReadsAndWrites) {
    ByteBuffer b;
    b.writeUInt8(0xfe);
    b.writeInt16(-2);
    b.writeUInt32(0x01020304);
    b.writeInt32(-5);
    b.writeString("熊");
    // The size is given because the text is raw bytes: fe, then -2 as ff fe, then 01 02 03 04,
    // highest byte first.
    EXPECT_EQ(b.bytes().substr(0, 7), std::string("\xfe\xff\xfe\x01\x02\x03\x04", 7));
    EXPECT_EQ(b.readUInt8(), 0xfe);
    EXPECT_EQ(b.readInt16(), -2);
    EXPECT_EQ(b.readUInt32(), 0x01020304u);
    EXPECT_EQ(b.readInt32(), -5);
    // The character written last takes three bytes in UTF-8.
    EXPECT_EQ(b.available(), 3u);
    EXPECT_FALSE(b.readString(4));  // too short: nothing, position kept
    // Four bytes are needed and three are left. The failed read must not move the position, or the
    // three-byte read below would fail.
    EXPECT_FALSE(b.readUInt32());
    EXPECT_EQ(b.readString(3), "熊");
    EXPECT_FALSE(b.readUInt8());
    b.discardRead();
    EXPECT_EQ(b.size(), 0u);
}

TEST_F(TcpTest, FramesSplitOverSeveralReads) {
    Listener server;
    TcpClient client("test");
    Recorder rec(client);
    // With false as the last argument the client does not reconnect by itself.
    ASSERT_TRUE(client.connect("127.0.0.1", server.port(), false));
    ASSERT_TRUE(rec.waitFor("connected"));
    int peer = server.accept();
    ASSERT_GE(peer, 0);

    const std::string first = frame(30088, R"({"epoch":1700000000,"名":"熊"})");
    const std::string second = frame(7, "");
    const std::string stream = first + second;
    // Three bytes of the length, then the rest of the length and part of the text, then the end of
    // the first frame with the whole second one.
    const std::size_t cuts[] = {3, first.size() - 5, stream.size()};
    ByteBuffer received;
    std::vector<std::pair<std::int32_t, std::string>> frames;
    std::vector<std::size_t> framesAfterRead;
    std::size_t sent = 0;
    for (std::size_t cut : cuts) {
        // The cuts are offsets into the whole stream, so each piece runs from the end of the last
        // one up to the cut.
        ASSERT_EQ(::send(peer, stream.data() + sent, cut - sent, 0), ssize_t(cut - sent));
        sent = cut;
        std::size_t had = rec.data.size();
        // Each piece is read in full before the next is sent; otherwise the kernel could merge
        // them and the splits would go untested.
        for (int i = 0; i < 50 && rec.data.size() < sent; ++i)
            client.poll(0.2);
        ASSERT_EQ(rec.data.size(), sent);
        // Only the bytes that arrived in this round are added, since rec.data holds the stream
        // from its beginning.
        received.writeString(rec.data.substr(had));
        for (auto& f : takeFrames(received))
            frames.push_back(f);
        framesAfterRead.push_back(frames.size());
    }
    // Nothing is complete after 3 bytes, nor with 5 bytes of the first frame missing; the last
    // piece completes both frames.
    EXPECT_EQ(framesAfterRead, (std::vector<std::size_t>{0, 0, 2}));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], std::make_pair(30088, std::string(R"({"epoch":1700000000,"名":"熊"})")));
    EXPECT_EQ(frames[1], std::make_pair(7, std::string()));

    // And the other way: one frame sent in one write arrives whole.
    ASSERT_TRUE(client.send(frame(12, R"({"a":1})")));
    char buf[64];
    ssize_t n = ::recv(peer, buf, sizeof buf, 0);
    // A failed recv() returns -1, which as a size would be enormous; the clamp turns it into an
    // empty string and a plain mismatch. The frame is 15 bytes, well within the buffer.
    EXPECT_EQ(std::string(buf, std::size_t(std::max<ssize_t>(n, 0))), frame(12, R"({"a":1})"));
    ::close(peer);
}

TEST_F(TcpTest, ConnectFailureToAClosedPort) {
    int port;
    {
        // The listener lives only in this block. Its port is free again afterwards, so connecting
        // to it is refused.
        Listener gone;
        port = gone.port();
    }
    TcpClient single("single");
    Recorder once(single);
    // connect() returns true even though the port refuses: the outcome arrives later as an event
    // from poll().
    ASSERT_TRUE(single.connect("127.0.0.1", port, false));
    ASSERT_TRUE(once.waitFor("connectFailure", 5));
    EXPECT_EQ(once.names, std::vector<std::string>{"connectFailure"});

    TcpClient retrying("retrying");
    // With reconnecting on, refused tries are not reported one by one; a single connectFailure
    // comes once 20 s of virtual time have passed.
    retrying.setConnectFailureTime(20);
    Recorder rec(retrying);
    ASSERT_TRUE(retrying.connect("127.0.0.1", port, true));
    ASSERT_TRUE(rec.waitFor("connectFailure", 200));
    EXPECT_EQ(rec.names, std::vector<std::string>{"connectFailure"});
    // The clock moves in steps, so the event may be off by one 0.2 s step; the extra 0.01 absorbs
    // rounding.
    EXPECT_NEAR(rec.times.back(), 20.0, 0.21);
    for (int i = 0; i < 50; ++i)
        retrying.poll(0.2);  // gave up: no further tries or events
    EXPECT_EQ(rec.names.size(), 1u);
    EXPECT_FALSE(retrying.isConnected());
}

TEST_F(TcpTest, ReconnectsAfterTheServerCloses) {
    Listener server;
    TcpClient client("test");
    Recorder rec(client);
    ASSERT_TRUE(client.connect("127.0.0.1", server.port(), true));
    ASSERT_TRUE(rec.waitFor("connected"));
    int peer = server.accept();
    ASSERT_GE(peer, 0);
    ::close(peer);

    ASSERT_TRUE(rec.waitFor("closed"));
    // Taken from the client's virtual clock, so the delay measured below does not depend on how
    // fast the machine runs.
    double closedAt = rec.times.back();
    ASSERT_TRUE(rec.waitFor("connected"));
    double again = rec.times.back() - closedAt;
    EXPECT_GE(again, client.reconnectDelay() - 1e-6);
    // The retry is noticed only at a tick and the connection may need another to complete, hence
    // two ticks of slack. The 1e-6 covers errors from adding up steps.
    EXPECT_LE(again, client.reconnectDelay() + 2 * client.tickTime() + 1e-6);
    int second = server.accept();
    EXPECT_GE(second, 0);
    EXPECT_EQ(rec.names, (std::vector<std::string>{"connected", "closed", "connected"}));

    // disconnect() ends it for good: no reconnection follows.
    client.disconnect();
    for (int i = 0; i < 30; ++i)
        client.poll(0.2);
    // The last "closed" comes from disconnect() itself. Six more virtual seconds add nothing,
    // though the listener is still there to accept.
    EXPECT_EQ(rec.names, (std::vector<std::string>{"connected", "closed", "connected", "closed"}));
    ::close(second);
}

TEST_F(TcpTest, CloseStopsReconnectingAndAListenerMayDestroyTheClient) {
    Listener server;
    int port = server.port();
    server.stop();
    // Held by a pointer so that a callback can destroy the client later in the test.
    auto client = std::make_unique<TcpClient>("test");
    Recorder rec(*client);
    ASSERT_TRUE(client->connect("127.0.0.1", port, true));
    for (int i = 0; i < 10; ++i)
        client->poll(0.2);  // refused tries, waiting to retry
    client->close();
    // 40 s of virtual time for a retry or a late failure to show itself.
    for (int i = 0; i < 200; ++i)
        client->poll(0.2);
    // close() by the program reports "close", while a connection that ended reports "closed". The
    // refused tries before it left no event.
    EXPECT_EQ(rec.names, std::vector<std::string>{"close"});
    EXPECT_FALSE(client->send("x"));

    // A listener that drops its client inside the callback, as the socket owner's dispose does.
    bool secondCalled = false;
    // Destroys the client in the middle of its own event delivery. poll() must then return without
    // touching its members or calling the remaining listeners.
    client->addEventListener(TcpEventType::ConnectFailure, [&](const TcpEvent&) { client.reset(); });
    client->addEventListener(TcpEventType::ConnectFailure, [&](const TcpEvent&) { secondCalled = true; });
    ASSERT_TRUE(client->connect("127.0.0.1", port, false));
    // The pointer is tested before each poll because the callback empties it.
    for (int i = 0; i < 5 && client; ++i)
        client->poll(0.2);
    EXPECT_FALSE(client);
    EXPECT_FALSE(secondCalled);
}

// The address as a numeric host for getaddrinfo.
TcpAddress numeric(const std::string& host, int port) {
    std::string error;
    // A numeric address needs no name lookup and must give exactly one result. On failure the
    // caller gets an empty address and the test is marked failed.
    auto found = TcpClient::resolve(host, port, error);
    EXPECT_EQ(found.size(), 1u) << error;
    return found.empty() ? TcpAddress{} : found.front();
}

// A socket listening on one address (any family), on the port given or one the system picks.
int listenOn(TcpAddress address, int& port) {
    const int fd = ::socket(address.address.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (address.address.ss_family == AF_INET6) {
        // Limits the socket to IPv6, so that it cannot also take IPv4 connections.
        const int only = 1;
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only);
        reinterpret_cast<sockaddr_in6*>(&address.address)->sin6_port =
            htons(static_cast<std::uint16_t>(port));
    } else {
        reinterpret_cast<sockaddr_in*>(&address.address)->sin_port = htons(static_cast<std::uint16_t>(port));
    }
    // getsockname() overwrites the length it is given, so it works on a copy. It also fills the
    // address with the port really bound, which matters when port was 0.
    socklen_t len = address.length;
    // The calls run in this order and stop at the first failure, which closes the socket and
    // returns -1.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address.address), address.length) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address.address), &len) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.address.ss_family == AF_INET6
                     ? reinterpret_cast<sockaddr_in6*>(&address.address)->sin6_port
                     : reinterpret_cast<sockaddr_in*>(&address.address)->sin_port);
    return fd;
}

TEST_F(TcpTest, EveryAddressOfANameIsTriedInTurn) {
    // A name whose first address refuses (nothing listens there) and whose second serves.
    Listener server;
    const int deadPort = test_support::unusedLoopbackPort();
    TcpClient client("test");
    client.setResolver([&](const std::string& host, int port, std::string&) {
        EXPECT_EQ(host, "game.local");
        // Both entries are the same host and differ only in port: the first is refused, the second
        // is the listener.
        return std::vector<TcpAddress>{numeric("127.0.0.1", deadPort), numeric("127.0.0.1", port)};
    });
    Recorder rec(client);
    ASSERT_TRUE(client.connect("game.local", server.port(), true));
    ASSERT_TRUE(rec.waitFor("connected", 10));
    EXPECT_EQ(rec.names, std::vector<std::string>{"connected"});
    // Finishing before the reconnect delay shows that the second address was tried in the same
    // round. The refusal of the first one raised no event either.
    EXPECT_LT(rec.times.back(), client.reconnectDelay()) << "the second address waited for a new round";
    EXPECT_GE(server.accept(), 0);
}

TEST_F(TcpTest, ANameResolvingToBothLoopbacksReachesAServerOnTheSecond) {
    // The system's own resolver: a name giving ::1 and 127.0.0.1, the server on the later one.
    std::vector<std::string> names = {"localhost", "ip6-localhost", "localhost6"};
    char own[256] = {};
    // The size passed is one short of the zeroed array, so the name is terminated even if it was
    // cut off.
    if (::gethostname(own, sizeof own - 1) == 0)
        names.emplace_back(own);
    std::string name;
    std::vector<TcpAddress> found;
    for (const auto& candidate : names) {
        std::string error;
        // The port does not matter for this lookup; only the addresses are compared, and connect()
        // later gets the listener's port.
        found = TcpClient::resolve(candidate, 1, error);
        bool v4 = false, v6 = false;
        for (const auto& a : found) {
            v4 |= a.text == "127.0.0.1";
            v6 |= a.text == "::1";
        }
        // Exactly two addresses, one of each kind, so found[1] is certain to be the one tried
        // later.
        if (v4 && v6 && found.size() == 2) {
            name = candidate;
            break;
        }
    }
    if (name.empty())
        GTEST_SKIP() << "no host name here resolves to both ::1 and 127.0.0.1 (see /etc/hosts)";
    int port = 0;
    // port is 0 here, so the system picks one and listenOn() writes it back for connect().
    const int fd = listenOn(found[1], port);
    if (fd < 0)
        GTEST_SKIP() << "cannot listen on " << found[1].text;
    TcpClient client("test");
    Recorder rec(client);
    ASSERT_TRUE(client.connect(name, port, true));
    EXPECT_TRUE(rec.waitFor("connected", 10)) << name << " first gives " << found[0].text;
    EXPECT_EQ(rec.names, std::vector<std::string>{"connected"});
    ::close(fd);
}

TEST_F(TcpTest, AFloodIsReadInBoundedStepsAndWaitsWhilePaused) {
    Listener server;
    TcpClient client("test");
    std::vector<std::size_t> reads;
    std::size_t total = 0;
    client.addEventListener(TcpEventType::Data, [&](const TcpEvent& e) {
        reads.push_back(e.data.size());
        total += e.data.size();
    });
    ASSERT_TRUE(client.connect("127.0.0.1", server.port(), false));
    for (int i = 0; i < 20 && !client.isConnected(); ++i)
        client.poll(0.2);
    const int peer = server.accept();
    ASSERT_GE(peer, 0);
    const std::string flood(1024 * 1024, 'f');
    // Needs its own thread: once the socket buffers are full, send() blocks until the client
    // reads, and during the pause it does not.
    std::thread writer([&] {
        for (std::size_t sent = 0; sent < flood.size();) {
            const ssize_t n = ::send(peer, flood.data() + sent, flood.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += static_cast<std::size_t>(n);
        }
    });
    // A frame of the main loop is a poll with a small step: the reading goes on at each one.
    for (int i = 0; i < 2000 && total < 256 * 1024; ++i) {
        // Small steps like those of a frame loop; the short sleep lets the writer fill the buffers
        // between polls.
        client.poll(0.016);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    client.pauseReading(true);
    // The loop may stop somewhat past 256 KiB, so the total at this moment is what has to stay
    // unchanged.
    const std::size_t atPause = total;
    for (int i = 0; i < 30; ++i)
        client.poll(0.2);
    EXPECT_EQ(total, atPause) << "read while paused";
    client.pauseReading(false);
    for (int i = 0; i < 4000 && total < flood.size(); ++i) {
        client.poll(0.016);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // The writer uses peer and flood, so it must have ended before either goes away.
    writer.join();
    EXPECT_EQ(total, flood.size());
    // With reads capped at kMaxReadPerTick, the 1 MiB cannot arrive in fewer events than this
    // quotient. The next check holds the largest single event to the cap.
    EXPECT_GE(reads.size(), flood.size() / TcpClient::kMaxReadPerTick);
    EXPECT_LE(*std::max_element(reads.begin(), reads.end()), TcpClient::kMaxReadPerTick);
    ::close(peer);
}

}  // namespace
}  // namespace engine
