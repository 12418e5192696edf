#include "engine/net/TcpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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
        if (::poll(&p, 1, 1000) != 1)
            return -1;
        return ::accept(fd_, nullptr, nullptr);
    }
    void stop() {
        ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Records every event with the virtual time it came at.
struct Recorder {
    explicit Recorder(TcpClient& c) : client(c) {
        for (auto t : {TcpEventType::Connected, TcpEventType::Close, TcpEventType::Closed,
                       TcpEventType::ConnectFailure, TcpEventType::Data})
            client.addEventListener(t, [this](const TcpEvent& e) {
                names.push_back(e.name);
                times.push_back(client.now());
                if (e.type == TcpEventType::Data)
                    data += e.data;
            });
    }
    // Polls one tick at a time until `name` has come (at most `ticks` ticks).
    bool waitFor(const std::string& name, int ticks = 50) {
        for (int i = 0; i < ticks; ++i) {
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
    in.setPosition(0);
    while (in.available() >= 4) {
        std::size_t start = in.position();
        std::uint32_t length = *in.readUInt32();
        if (in.available() < length || length < 4) {
            in.setPosition(start);
            break;
        }
        std::int32_t id = *in.readInt32();
        out.emplace_back(id, *in.readString(length - 4));
        in.discardRead();
    }
    return out;
}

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
    EXPECT_EQ(b.bytes().substr(0, 7), std::string("\xfe\xff\xfe\x01\x02\x03\x04", 7));
    EXPECT_EQ(b.readUInt8(), 0xfe);
    EXPECT_EQ(b.readInt16(), -2);
    EXPECT_EQ(b.readUInt32(), 0x01020304u);
    EXPECT_EQ(b.readInt32(), -5);
    EXPECT_EQ(b.available(), 3u);
    EXPECT_FALSE(b.readString(4));  // too short: nothing, position kept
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
        ASSERT_EQ(::send(peer, stream.data() + sent, cut - sent, 0), ssize_t(cut - sent));
        sent = cut;
        std::size_t had = rec.data.size();
        for (int i = 0; i < 50 && rec.data.size() < sent; ++i)
            client.poll(0.2);
        ASSERT_EQ(rec.data.size(), sent);
        received.writeString(rec.data.substr(had));
        for (auto& f : takeFrames(received))
            frames.push_back(f);
        framesAfterRead.push_back(frames.size());
    }
    EXPECT_EQ(framesAfterRead, (std::vector<std::size_t>{0, 0, 2}));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], std::make_pair(30088, std::string(R"({"epoch":1700000000,"名":"熊"})")));
    EXPECT_EQ(frames[1], std::make_pair(7, std::string()));

    // And the other way: one frame sent in one write arrives whole.
    ASSERT_TRUE(client.send(frame(12, R"({"a":1})")));
    char buf[64];
    ssize_t n = ::recv(peer, buf, sizeof buf, 0);
    EXPECT_EQ(std::string(buf, std::size_t(std::max<ssize_t>(n, 0))), frame(12, R"({"a":1})"));
    ::close(peer);
}

TEST_F(TcpTest, ConnectFailureToAClosedPort) {
    int port;
    {
        Listener gone;
        port = gone.port();
    }
    TcpClient single("single");
    Recorder once(single);
    ASSERT_TRUE(single.connect("127.0.0.1", port, false));
    ASSERT_TRUE(once.waitFor("connectFailure", 5));
    EXPECT_EQ(once.names, std::vector<std::string>{"connectFailure"});

    TcpClient retrying("retrying");
    retrying.setConnectFailureTime(20);
    Recorder rec(retrying);
    ASSERT_TRUE(retrying.connect("127.0.0.1", port, true));
    ASSERT_TRUE(rec.waitFor("connectFailure", 200));
    EXPECT_EQ(rec.names, std::vector<std::string>{"connectFailure"});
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
    double closedAt = rec.times.back();
    ASSERT_TRUE(rec.waitFor("connected"));
    double again = rec.times.back() - closedAt;
    EXPECT_GE(again, client.reconnectDelay() - 1e-6);
    EXPECT_LE(again, client.reconnectDelay() + 2 * client.tickTime() + 1e-6);
    int second = server.accept();
    EXPECT_GE(second, 0);
    EXPECT_EQ(rec.names, (std::vector<std::string>{"connected", "closed", "connected"}));

    // disconnect() ends it for good: no reconnection follows.
    client.disconnect();
    for (int i = 0; i < 30; ++i)
        client.poll(0.2);
    EXPECT_EQ(rec.names, (std::vector<std::string>{"connected", "closed", "connected", "closed"}));
    ::close(second);
}

TEST_F(TcpTest, CloseStopsReconnectingAndAListenerMayDestroyTheClient) {
    Listener server;
    int port = server.port();
    server.stop();
    auto client = std::make_unique<TcpClient>("test");
    Recorder rec(*client);
    ASSERT_TRUE(client->connect("127.0.0.1", port, true));
    for (int i = 0; i < 10; ++i)
        client->poll(0.2);  // refused tries, waiting to retry
    client->close();
    for (int i = 0; i < 200; ++i)
        client->poll(0.2);
    EXPECT_EQ(rec.names, std::vector<std::string>{"close"});
    EXPECT_FALSE(client->send("x"));

    // A listener that drops its client inside the callback, as the socket owner's dispose does.
    bool secondCalled = false;
    client->addEventListener(TcpEventType::ConnectFailure, [&](const TcpEvent&) { client.reset(); });
    client->addEventListener(TcpEventType::ConnectFailure, [&](const TcpEvent&) { secondCalled = true; });
    ASSERT_TRUE(client->connect("127.0.0.1", port, false));
    for (int i = 0; i < 5 && client; ++i)
        client->poll(0.2);
    EXPECT_FALSE(client);
    EXPECT_FALSE(secondCalled);
}

}  // namespace
}  // namespace engine
