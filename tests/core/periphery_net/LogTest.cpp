/*
 * Runs the real-time log against a listening socket on the same machine and reads back the bytes
 * it sends. The fixture starts the log, accepts its connection and polls until the log reports
 * itself connected. After that the log sends a greeting, which most tests read first so that the
 * next frame is their own. The cases cover framing, masking of secrets, and lines written before
 * or between connections.
 */
#include "core/manager/Log.h"

#include <functional>
#include <thread>

#include "LoopbackPeer.h"
#include "NetFixture.h"
#include "engine/net/ByteBuffer.h"

namespace {

class RealTimeLogTest : public NetFixture {
protected:
    // The log moves on only when polled. A hundred rounds pass it 20 in all, yet sleep for just
    // about a tenth of a second, and the condition is tried once more after the last poll.
    bool pollUntil(const std::function<bool()>& done, int ticks = 100) {
        for (int i = 0; i < ticks; ++i) {
            if (done())
                return true;
            rt.poll(0.2);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void connect() {
        rt.init();
        ASSERT_TRUE(peer.accept(2000));
        ASSERT_TRUE(pollUntil([&] { return rt.connected(); }));
    }
    // One frame as the server reads it: the 4-byte length, then that many bytes.
    std::string readFrame() {
        engine::ByteBuffer head(peer.read(4));
        const auto length = head.readUInt32();
        // Fewer than four bytes give no length. The marker text keeps a missing frame apart from
        // an empty one.
        return length ? peer.read(*length) : "<no frame>";
    }

    LoopbackPeer peer;
    // Declared after the peer because it needs the peer's port when it is built.
    core::Log rt{"127.0.0.1", peer.port()};
};

TEST_F(RealTimeLogTest, LinesBeforeTheConnectionAreOnlyPrintedLocally) {
    rt.print({"early"});
    rt.printf("early printf");
    rt.printError("early error");
    EXPECT_TRUE(logged("early") && logged("early printf") && logged("early error"));
    connect();
    EXPECT_EQ(readFrame(), "连接实时日志服务器成功") << "the first line the server gets";
    EXPECT_FALSE(peer.readable(50));
}

TEST_F(RealTimeLogTest, FramesCountTheTextBytesAlone) {
    connect();
    readFrame();
    struct Case {
        std::function<void()> write;
        std::string text;
    };
    const std::vector<Case> cases = {
        {[&] {
             rt.print({"a", 1, nullptr});
         },
         "a\t1\tnil"},
        {[&] { rt.sendLog("中文字"); }, "中文字"},  // 9 bytes
        {[&] { rt.printf("x=5"); }, "x=5"},
    };
    for (const auto& c : cases) {
        c.write();
        // Reads exactly one frame: "a\t1\tnil" has 7 bytes, so 11 are read with the length.
        EXPECT_EQ(peer.read(4 + c.text.size()), core::Log::frameOf(c.text));
    }
    // Three characters of 3 bytes make 9, highest byte first. The explicit size keeps the leading
    // zero bytes, at which a C string would end.
    EXPECT_EQ(core::Log::frameOf("中文字").substr(0, 4), std::string("\0\0\0\x09", 4));

    // An empty line is still sent, as a length of zero with nothing after it.
    rt.sendLog("");
    EXPECT_EQ(peer.read(4), std::string(4, '\0'));

    rt.printError("boom");
    const std::string error = readFrame();
    // Only the start is compared, because the stack after it varies.
    EXPECT_EQ(error.rfind("ERROR: boom\n", 0), 0u);
    EXPECT_GT(error.size(), std::string("ERROR: boom\n").size()) << "the stack follows";
    EXPECT_TRUE(logged("boom"));
}

TEST_F(RealTimeLogTest, SecretsAreMaskedInEveryKindOfLine) {
    connect();
    readFrame();
    rt.print({"login", engine::Json{{"user", {{"password", "pw-1"}}}}});
    EXPECT_EQ(readFrame(),
              "login\t"
              R"({"user":{"password":"******"}})");
    rt.printf(R"({"JSESSIONID":"pw-2"})");
    EXPECT_EQ(readFrame(), R"({"JSESSIONID":"******"})");
    rt.printError(R"([{"password":"pw-3"}])");
    EXPECT_EQ(readFrame().rfind(R"(ERROR: [{"password":"******"}])", 0), 0u);
    // All three passwords begin with "pw-", so this one search also covers the lines printed
    // locally.
    EXPECT_FALSE(logged("pw-"));
}

TEST_F(RealTimeLogTest, LinesWhileTheConnectionIsDownAreDropped) {
    connect();
    readFrame();
    peer.dropClient();
    ASSERT_TRUE(pollUntil([&] { return !rt.connected(); }));
    rt.print({"lost"});
    // Connecting again takes further polls, so the peer looks for a connection between them
    // without waiting.
    ASSERT_TRUE(pollUntil([&] { return peer.accept(0); }, 20));
    ASSERT_TRUE(pollUntil([&] { return rt.connected(); }));
    EXPECT_EQ(readFrame(), "连接实时日志服务器成功") << "nothing kept from the gap";
}

}  // namespace
