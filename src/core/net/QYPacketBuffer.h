#pragma once
// Cuts the socket's received byte stream into frames: a 32-bit big-endian length L (counting
// the function id and the text), a 32-bit big-endian function id and L - 4 bytes of JSON text.
// The bytes of an incomplete frame stay until the rest arrives, also across a reconnection.
//
//   QYPacketBuffer buffer([](std::int32_t id, const std::string& text) { ... });
//   buffer.init();
//   if (!buffer.parsePackets(receivedBytes)) reconnect();  // whole frames reach the handler
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/net/ByteBuffer.h"

namespace core {

class QYPacketBuffer {
public:
    using FrameHandler = std::function<void(std::int32_t functionId, const std::string& text)>;

    // Bigger frames are taken for a broken stream: waiting for them would only hoard memory.
    static constexpr std::uint32_t kMaxFrameLength = 16u * 1024u * 1024u;

    explicit QYPacketBuffer(FrameHandler handler = {}) : handler_(std::move(handler)) {}

    // An empty buffer.
    QYPacketBuffer& init();
    void setHandler(FrameHandler handler) { handler_ = std::move(handler); }

    // Appends the bytes and hands out every whole frame. A frame is taken out of the buffer
    // before its handler runs, so a handler may push, close or even start a new stream.
    // False when a length cannot be accepted: nothing after it can be trusted to start a frame,
    // so the held bytes are dropped and the stream itself should be given up.
    [[nodiscard]] bool parsePackets(std::string_view bytes);

    // Bytes held that do not yet form a whole frame.
    [[nodiscard]] std::size_t pending() const { return buffer_.available(); }

private:
    engine::ByteBuffer buffer_;
    FrameHandler handler_;
};

}  // namespace core
