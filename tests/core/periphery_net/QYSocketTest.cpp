/*
 * Drives the socket client against a peer in the same process and compares the bytes on the wire
 * with the messages on the bus. A request goes from pushData into a queue and from there, once
 * connected, to the peer; received bytes go through the packet buffer and come out as socketData
 * messages. The client moves on only when polled, and its clock advances by the step given to each
 * poll, so long delays pass in little real time. The last tests feed QYPacketBuffer directly,
 * without a connection.
 */
#include "core/net/QYSocket.h"

#include <functional>
#include <stdexcept>
#include <thread>

#include "LoopbackPeer.h"
#include "NetFixture.h"
#include "core/global/CoreGlobal.h"
#include "engine/net/ByteBuffer.h"
#include "engine/scene/Scheduler.h"

namespace {

std::string frame(std::int32_t id, const std::string& text) {
    engine::ByteBuffer b;
    // The length counts the id and the text but not itself, and it counts bytes, not characters.
    // For {"ok":true}, 11 bytes, it is 15 and the frame takes 19; an empty text gives 4, the least
    // a frame can have.
    b.writeUInt32(static_cast<std::uint32_t>(text.size() + 4));
    b.writeInt32(id);
    b.writeString(text);
    return b.bytes();
}

class QYSocketTest : public NetFixture {
protected:
    void SetUp() override {
        // The base first: listen() needs its message manager, and its reset would wipe the server
        // address set below.
        NetFixture::SetUp();
        listen(core::CoreMesgType::socketData);
        listen(core::CoreMesgType::socketStateChange);
        core::G().SOCKET_SERVER_PATH = "127.0.0.1";
        core::G().SOCKET_SERVER_PORT = peer.port();
        sockets.init();
    }
    // Polls in ticks of 0.2 s of virtual time until the condition holds (a bounded loop).
    bool pollUntil(const std::function<bool()>& done, int ticks = 100) {
        // The condition is tested before the first poll, so one that already holds costs no tick.
        // The default 100 ticks make 20 s of virtual time. A condition that is never true turns
        // this into a fixed wait: 3 ticks are 0.6 s.
        for (int i = 0; i < ticks; ++i) {
            if (done())
                return true;
            sockets.poll(0.2);
            if (done())
                return true;
            // Real time for the loopback connection to carry the bytes.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void connectToPeer() {
        sockets.startSocket();
        // startSocket itself begins the connection: the peer can accept it before the first poll.
        ASSERT_TRUE(peer.accept(2000));
        ASSERT_TRUE(pollUntil([&] { return sockets.connected(); }));
    }
    [[nodiscard]] std::vector<engine::Json> data() const { return heardOf(core::CoreMesgType::socketData); }
    [[nodiscard]] std::vector<std::string> states() const {
        std::vector<std::string> out;
        // Joins each change with its flag: "closed/self" is a close with isSelfClose set, plain
        // "closed" one without.
        for (const auto& m : heardOf(core::CoreMesgType::socketStateChange))
            out.push_back(m["nameType"].get<std::string>() + (m["isSelfClose"].get<bool>() ? "/self" : ""));
        return out;
    }

    // Declared before the client, so it is destroyed after it, and its port is known by the time
    // SetUp runs.
    LoopbackPeer peer;
    core::QYSocket sockets;
};

TEST_F(QYSocketTest, NewestWaitingRequestGoesOnConnectAndTheNextAfterEachFrame) {
    // The queue gives out its newest entry first: 12, pushed last, goes on connecting. A stays
    // behind until a frame arrives, so the reply with id 7 is what releases it.
    sockets.pushData({{"function_id", 1}, {"data", {{"n", "A"}}}});
    sockets.pushData({{"function_id", "12"}, {"data", {{"n", "中"}}}});  // an id in text goes as a number
    EXPECT_EQ(sockets.msglist().size(), 2u) << "nothing to send on yet";
    connectToPeer();

    EXPECT_EQ(peer.read(frame(12, R"({"n":"中"})").size()), frame(12, R"({"n":"中"})"));
    EXPECT_FALSE(peer.readable(50)) << "A waits for a received frame";

    // One frame in two reads: the length and part of the id, then the rest.
    const std::string reply = frame(7, R"({"ok":true})");
    peer.write(reply.substr(0, 6));
    // Gives the client time to read the first piece; six bytes are the length and two of the four
    // id bytes.
    pollUntil([] { return false; }, 3);
    EXPECT_TRUE(data().empty());
    peer.write(reply.substr(6));
    ASSERT_TRUE(pollUntil([&] { return data().size() == 1; }));
    EXPECT_EQ(data()[0]["function_id"], 7);
    EXPECT_EQ(data()[0]["data"], (engine::Json{{"ok", true}}));
    EXPECT_EQ(peer.read(frame(1, R"({"n":"A"})").size()), frame(1, R"({"n":"A"})"));
    EXPECT_TRUE(sockets.msglist().empty());
}

TEST_F(QYSocketTest, SeveralFramesInOneReadAndTheStartOfANextOne) {
    connectToPeer();
    const std::string tail = frame(9, "[1,2]");
    // Two frames, an empty text (L = 4) that does not decode, and three bytes of a fourth.
    peer.write(frame(3, R"({"a":1})") + frame(4, R"("two")") + frame(5, "") + tail.substr(0, 3));
    ASSERT_TRUE(pollUntil([&] { return data().size() == 3; }));
    EXPECT_EQ(data()[0]["function_id"], 3);
    EXPECT_EQ(data()[1]["data"], "two");
    EXPECT_EQ(data()[2]["function_id"], 5);
    // A text that does not decode still yields a message with its id, only without "data".
    EXPECT_FALSE(data()[2].contains("data"));
    EXPECT_TRUE(logged("socket服务器返回json为空"));
    // Three bytes do not even fill the length field, so they wait for the next read.
    EXPECT_EQ(sockets.buffer().pending(), 3u);

    peer.write(tail.substr(3));
    ASSERT_TRUE(pollUntil([&] { return data().size() == 4; }));
    EXPECT_EQ(data()[3]["data"], (engine::Json{1, 2}));
    EXPECT_EQ(sockets.buffer().pending(), 0u);
}

TEST_F(QYSocketTest, LostConnectionComesBackAfterTheReconnectionDelay) {
    connectToPeer();
    peer.dropClient();
    ASSERT_TRUE(pollUntil([&] { return !sockets.connected(); }));
    // The client object outlives its connection, so its virtual clock can still be read.
    const double lostAt = sockets.hasSocket()->now();
    // accept(0) must not wait, because the polls in between are what bring the client back.
    ASSERT_TRUE(pollUntil([&] { return peer.accept(0); }, 20));
    ASSERT_TRUE(pollUntil([&] { return sockets.connected(); }));
    const double back = sockets.hasSocket()->now() - lostAt;
    // The delay is 1 s, seen in steps of 0.2 s: the upper bound leaves three more steps to
    // connect, and 1e-6 absorbs the rounding of the added steps.
    EXPECT_GE(back, 1.0 - 1e-6);
    EXPECT_LE(back, 1.6);
    EXPECT_EQ(states(), (std::vector<std::string>{"connected", "closed", "connected"}));
}

TEST_F(QYSocketTest, APartialFrameDiesWithItsConnection) {
    connectToPeer();
    const std::string first = frame(1, R"({"cut":"short"})");
    // The frame has 23 bytes and 10 are sent. Were those kept after the loss, the missing 13 would
    // be taken from the 15 bytes of frame 2 on the new connection, and every later frame would be
    // read from the wrong place.
    peer.write(first.substr(0, 10));
    pollUntil([] { return false; }, 3);
    EXPECT_EQ(sockets.buffer().pending(), 10u);
    peer.dropClient();
    ASSERT_TRUE(pollUntil([&] { return !sockets.connected(); }));
    ASSERT_TRUE(pollUntil([&] { return peer.accept(0); }, 20));
    ASSERT_TRUE(pollUntil([&] { return sockets.connected(); }));
    peer.write(frame(2, R"({"n":2})") + frame(3, R"({"n":3})"));
    // Waits for two or more and then demands exactly two, so a surplus message fails the test.
    ASSERT_TRUE(pollUntil([&] { return data().size() >= 2; }));
    ASSERT_EQ(data().size(), 2u);
    EXPECT_EQ(data()[0]["function_id"], 2);
    EXPECT_EQ(data()[0]["data"], (engine::Json{{"n", 2}}));
    EXPECT_EQ(data()[1]["function_id"], 3);
    EXPECT_EQ(sockets.buffer().pending(), 0u);
}

TEST_F(QYSocketTest, AStreamAtLineRateIsHandedOutAFewFramesAFrame) {
    connectToPeer();
    const int count = 2500;
    const std::string filler(120, 'f');
    std::string stream;  // some 330 KB, more than the client reads at once
    for (int i = 0; i < count; ++i)
        stream += frame(i, "[" + std::to_string(i) + ",\"" + filler + "\"]");
    // A thread of its own: the write can block once the socket's buffers are full, and it is the
    // polling below that empties them.
    std::thread writer([&] { peer.write(stream); });
    std::size_t most = 0, before = 0, mostHeld = 0;
    // The limit on rounds ends the loop even if frames are lost.
    for (int i = 0; i < 20000 && data().size() < static_cast<std::size_t>(count); ++i) {
        sockets.poll(1.0 / 60);                                       // one frame of the main loop
        std::this_thread::sleep_for(std::chrono::microseconds(100));  // the writer's turn
        // The gain since the last poll, so most ends up as the largest number of frames handed out
        // by one poll.
        most = std::max(most, data().size() - before);
        before = data().size();
        mostHeld = std::max(mostHeld, sockets.buffer().pending());
    }
    writer.join();
    ASSERT_EQ(data().size(), static_cast<std::size_t>(count));
    EXPECT_LE(most, core::QYSocket::kMaxFramesPerPoll);
    // With frames held back by the limit per poll, the rest has to wait in the socket and not pile
    // up in the buffer.
    EXPECT_LE(mostHeld, 2 * engine::TcpClient::kMaxReadPerTick) << "bytes piled up in the client";
    // Samples the order: the frame with id i must be message number i.
    for (int i = 0; i < count; i += 97)
        EXPECT_EQ(data()[static_cast<std::size_t>(i)]["function_id"], i);
    EXPECT_EQ(data().back()["data"], (engine::Json{count - 1, filler}));
}

TEST_F(QYSocketTest, ConnectFailureAfterTwentySecondsDisposesButKeepsTheQueue) {
    core::G().SOCKET_SERVER_PORT = LoopbackPeer::deadPort();
    sockets.startSocket();
    sockets.pushData({{"function_id", 2}, {"data", nullptr}});
    double lastNow = 0;
    ASSERT_TRUE(pollUntil(
        [&] {
            // Noted on each round, because after the disposal there is no client left to ask for
            // the time.
            if (sockets.hasSocket())
                lastNow = sockets.hasSocket()->now();
            return sockets.hasSocket() == nullptr;
        },
        200));
    // The 200 ticks allow 40 s, so the client's own limit ends the wait; 0.5 covers the steps of
    // 0.2 s.
    EXPECT_NEAR(lastNow, 20.0, 0.5);
    EXPECT_EQ(states(), std::vector<std::string>{"connectFailure/self"});
    EXPECT_TRUE(sockets.isSelfClose());
    EXPECT_EQ(sockets.msglist().size(), 1u);
    EXPECT_TRUE(logged("销毁socket"));

    // The next start makes a new client, no longer self-closed, and the entry goes out.
    core::G().SOCKET_SERVER_PORT = peer.port();
    connectToPeer();
    EXPECT_FALSE(sockets.isSelfClose());
    // Null data inside a request is valid and travels as the text null.
    EXPECT_EQ(peer.read(frame(2, "null").size()), frame(2, "null"));
}

TEST_F(QYSocketTest, NewAddressClosesTheOldConnectionAndReusesTheClient) {
    connectToPeer();
    const engine::TcpClient* before = sockets.hasSocket();
    LoopbackPeer other;
    core::G().SOCKET_SERVER_PORT = other.port();
    sockets.startSocket();
    EXPECT_EQ(sockets.hasSocket(), before);
    ASSERT_TRUE(other.accept(2000));
    ASSERT_TRUE(pollUntil([&] { return sockets.connected(); }));
    // The client closes the old connection itself, hence "closed/self". The flag is still set on
    // the new connection because the client is reused; in the test above, a new client clears it.
    EXPECT_EQ(states(), (std::vector<std::string>{"connected", "closed/self", "connected/self"}));
}

TEST_F(QYSocketTest, TheCoreSchedulerDrivesTheClientUntilItIsGone) {
    engine::Scheduler scheduler;
    // Set before the start, so that the scheduler's ticks take the place of sockets.poll. The
    // fixture's own client is never started here, so the single timer counted below belongs to
    // scheduled.
    core::G().scheduler = &scheduler;
    {
        core::QYSocket scheduled;
        scheduled.init();
        scheduled.startSocket();
        ASSERT_TRUE(peer.accept(2000));
        for (int i = 0; i < 100 && !scheduled.connected(); ++i) {
            scheduler.tick(0.2f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(scheduled.connected());
        EXPECT_EQ(scheduler.count(), 1u);
    }
    scheduler.tick(0.2f);  // the client is gone: its timer ends itself
    EXPECT_EQ(scheduler.count(), 0u);
    // The scheduler is a local, so the global must let go of it before it is destroyed.
    core::G().scheduler = nullptr;
}

TEST_F(QYSocketTest, ListenerMayDisposeTheClientWhileFramesAreRead) {
    connectToPeer();
    // Runs beside the recorder of the same message. Both frames come in one write, so the first
    // disposal happens while the second frame is still to be handed out.
    core::G().message->addMessage(this, core::CoreMesgType::socketData, "dispose",
                                  [this](const engine::Json&) { sockets.dispose(); });
    peer.write(frame(1, "{}") + frame(2, "{}"));
    ASSERT_TRUE(pollUntil([&] { return sockets.hasSocket() == nullptr; }));
    EXPECT_EQ(data().size(), 2u) << "the frames already read still go out";
    EXPECT_TRUE(sockets.isSelfClose());
}

TEST_F(QYSocketTest, RefusedFrameLengthDropsTheConnectionAndReconnects) {
    connectToPeer();
    engine::ByteBuffer oversized;
    // One above the limit: 16777217, the number the log must show. With a refused length nobody
    // can tell where the next frame starts, so nothing after it may be read, neither frame 66 in
    // the same write nor 67 sent later on the old connection. Frame 1, complete before it, still
    // goes out.
    oversized.writeUInt32(core::QYPacketBuffer::kMaxFrameLength + 1);
    oversized.writeInt32(99);
    // The rest of the refused frame holds what would pass for a frame if it were read as one.
    peer.write(frame(1, "{}") + oversized.bytes() + frame(66, R"({"forged":1})"));
    ASSERT_TRUE(pollUntil([&] { return !sockets.connected(); }));
    EXPECT_TRUE(logged("socket帧长度错误:16777217"));
    EXPECT_TRUE(logged("socket数据流已不可信"));
    peer.write(frame(67, R"({"forged":2})"));
    ASSERT_TRUE(pollUntil([&] { return peer.accept(0); }, 20)) << "a new connection follows";
    ASSERT_TRUE(pollUntil([&] { return sockets.connected(); }));
    peer.write(frame(2, R"({"fresh":true})"));
    ASSERT_TRUE(pollUntil([&] { return data().size() == 2; }));
    EXPECT_EQ(data()[0]["function_id"], 1);
    EXPECT_EQ(data()[1]["function_id"], 2);
    EXPECT_EQ(data()[1]["data"], (engine::Json{{"fresh", true}}));
    // "closed" without "/self": dropping the stream counts as a lost connection, so the client
    // connects again.
    EXPECT_EQ(states(), (std::vector<std::string>{"connected", "closed", "connected"}));
    EXPECT_EQ(sockets.buffer().pending(), 0u);
}

TEST_F(QYSocketTest, SecretsInFramesStayOutOfTheLog) {
    connectToPeer();
    sockets.pushData({{"function_id", 5}, {"data", {{"login", {{"password", "pw-out"}}}}}});
    const std::string sent = frame(5, R"({"login":{"password":"pw-out"}})");
    EXPECT_EQ(peer.read(sent.size()), sent) << "the frame carries the real value";
    peer.write(frame(6, R"({"user":{"password":"pw-in"}})"));
    ASSERT_TRUE(pollUntil([&] { return data().size() == 1; }));
    EXPECT_EQ(data()[0]["data"]["user"]["password"], "pw-in");
    EXPECT_TRUE(logged(R"(发送>>>>key:[data] | var:[{"login":{"password":"******"}}])"));
    EXPECT_TRUE(logged(R"(接收<<<<key:[data] | var:[{"user":{"password":"******"}}])"));
    // Both values start with "pw-", so this one check covers the sent and the received password.
    EXPECT_FALSE(logged("pw-"));
}

TEST_F(QYSocketTest, NullRequestIsRefusedByAssertion) {
    try {
        sockets.pushData(nullptr);
        FAIL() << "no assertion";
    } catch (const std::invalid_argument& e) {
        // The exception leaves pushData before anything is queued.
        EXPECT_STREQ(e.what(), "data must not be nil");
    }
    EXPECT_TRUE(sockets.msglist().empty());
}

TEST(QYPacketBufferTest, AnySplitOfTheStreamGivesTheSameFrames) {
    const std::string stream = frame(1, R"({"a":"甲"})") + frame(2, "") + frame(-3, "[true]");
    // From single bytes up to the whole stream of 41 bytes, so each length, id and even the
    // three-byte character is cut at some size. A new buffer for each size keeps the runs apart,
    // and the id -3 shows that the sign survives.
    for (std::size_t chunk = 1; chunk <= stream.size(); ++chunk) {
        std::vector<std::pair<std::int32_t, std::string>> got;
        core::QYPacketBuffer buffer(
            [&](std::int32_t id, const std::string& text) { got.emplace_back(id, text); });
        buffer.init();
        for (std::size_t at = 0; at < stream.size(); at += chunk)
            EXPECT_TRUE(buffer.parsePackets(std::string_view(stream).substr(at, chunk)));
        SCOPED_TRACE(chunk);
        EXPECT_EQ(got, (std::vector<std::pair<std::int32_t, std::string>>{
                           {1, R"({"a":"甲"})"}, {2, ""}, {-3, "[true]"}}));
        EXPECT_EQ(buffer.pending(), 0u);
    }
}

TEST(QYPacketBufferTest, ImpossibleLengthDropsTheHeldBytesAndParsingGoesOn) {
    std::vector<std::int32_t> ids;
    core::QYPacketBuffer buffer([&](std::int32_t id, const std::string&) { ids.push_back(id); });
    engine::ByteBuffer bad;
    bad.writeUInt32(2);  // shorter than the id itself
    bad.writeString("xx");
    // The id alone takes four bytes, so a length of 2 is refused, and the "xx" behind it goes as
    // well.
    EXPECT_FALSE(buffer.parsePackets(bad.bytes()));
    engine::ByteBuffer huge;
    huge.writeUInt32(0xFFFFFFF0u);  // would never arrive: not waited for
    EXPECT_FALSE(buffer.parsePackets(huge.bytes()));
    EXPECT_EQ(buffer.pending(), 0u);
    // After a refusal the next call is read from a frame boundary, so the same buffer can go on.
    EXPECT_TRUE(buffer.parsePackets(frame(8, "{}")));
    EXPECT_EQ(ids, std::vector<std::int32_t>{8});
}

TEST(QYPacketBufferTest, ManySmallFramesInOneReadAllComeOutInOrder) {
    constexpr int kFrames = 200000;
    std::string stream;
    for (int i = 0; i < kFrames; ++i)
        stream += frame(i, "1");
    // The six bytes must not reach the handler: id -1 would break the order check.
    stream += frame(-1, "{}").substr(0, 6);
    int next = 0;
    bool inOrder = true;
    core::QYPacketBuffer buffer([&](std::int32_t id, const std::string& text) {
        inOrder = inOrder && id == next && text == "1";
        ++next;
    });
    // Each frame takes 9 bytes, so this one call parses 1.8 MB. The limit per poll is the
    // socket's; the buffer hands out every complete frame at once.
    EXPECT_TRUE(buffer.parsePackets(stream));
    EXPECT_EQ(next, kFrames);
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(buffer.pending(), 6u) << "only the start of the last frame is held";
}

TEST(QYPacketBufferTest, HandlerMayFeedTheBufferWhileItIsRead) {
    std::vector<std::int32_t> ids;
    core::QYPacketBuffer buffer;
    // Set after construction, because the handler refers to the buffer itself.
    buffer.setHandler([&](std::int32_t id, const std::string&) {
        ids.push_back(id);
        if (id == 1) {
            // While frame 1 is handled, frame 2 and the first two bytes of frame 3 are still held.
            // The six bytes fed here have to be added behind them, or the order 1, 2, 3 would
            // break.
            EXPECT_TRUE(buffer.parsePackets(frame(3, "").substr(2)));
        }
    });
    const std::string third = frame(3, "");
    EXPECT_TRUE(buffer.parsePackets(frame(1, "") + frame(2, "") + third.substr(0, 2)));
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(buffer.pending(), 0u);
}

}  // namespace
