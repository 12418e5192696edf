#pragma once
// The core's socket client (`sockets`): length-prefixed JSON frames over one TCP connection
// with automatic reconnection. Requests wait in a queue, newest first, and leave one at a time:
// at once when pushed while connected, else one at the connected event and one after each
// received frame. Received frames go out as `socketData`, status events as `socketStateChange`:
// at most kMaxFramesPerPoll frames a poll, the TCP client reading no more while frames wait, so a
// peer sending at line rate neither stalls the main loop nor fills the memory.
//
//   core::G().sockets->startSocket();
//   core::G().sockets->pushData({{"function_id", 1001}, {"data", {{"a", 1}}}});
//   bus.addMessage(this, CoreMesgType::socketData, "_onSocket", handler);
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "core/net/QYPacketBuffer.h"
#include "engine/data/Json.h"
#include "engine/net/TcpClient.h"

namespace core {

class QYSocket {
public:
    // Frames handed out in one frame of the main loop at most; the rest wait for the next.
    static constexpr std::size_t kMaxFramesPerPoll = 256;

    struct Entry {
        engine::Json data;
        bool isrepeat = false;  // kept with the entry; the client does not retry
    };

    QYSocket();
    ~QYSocket();
    QYSocket(const QYSocket&) = delete;
    QYSocket& operator=(const QYSocket&) = delete;

    // Empty queue and packet buffer; no connection is opened.
    QYSocket& init();
    // Makes sure a connection to SOCKET_SERVER_PATH:SOCKET_SERVER_PORT exists or is being made.
    void startSocket();
    [[nodiscard]] engine::TcpClient* hasSocket() const { return _socket.get(); }
    // Throws std::invalid_argument("data must not be nil") for a null request.
    void pushData(const engine::Json& data, bool isrepeat = false);
    void close();
    // Closes, drops every listener of the TCP object and forgets it.
    void dispose();

    // Moves the TCP client's virtual time on. Runs every frame on the core scheduler once a
    // connection has been started; tests may call it directly.
    void poll(double dtSeconds);

    // One received frame (the packet buffer's handler).
    void parsePacketsBack(std::int32_t functionId, const std::string& text);

    [[nodiscard]] bool connected() const { return _socket && _socket->isConnected(); }
    [[nodiscard]] bool isSelfClose() const { return _isSelfClose; }
    [[nodiscard]] const std::deque<Entry>& msglist() const { return msglist_; }
    [[nodiscard]] const QYPacketBuffer& buffer() const { return buffer_; }

private:
    void checkTcp();
    void sendNextSocket();
    void onStatus(const engine::TcpEvent& event);
    void onData(const engine::TcpEvent& event);
    // Hands out the frame's share of whole frames, after appending the bytes.
    void takeFrames(std::string_view bytes);
    void ___close();
    void schedulePolling();

    std::deque<Entry> msglist_;
    QYPacketBuffer buffer_;
    bool _isSelfClose = false;
    int _repeatCount = 0;
    std::unique_ptr<engine::TcpClient> _socket;
    bool polling_ = false;
    std::size_t framesLeft_ = kMaxFramesPerPoll;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace core
