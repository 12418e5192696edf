#pragma once
// Cuts the socket's received byte stream into frames: a 32-bit big-endian length L (counting
// the function id and the text), a 32-bit big-endian function id and L - 4 bytes of JSON text.
// The bytes of an incomplete frame stay until the rest arrives on the same connection; a new
// connection is a new stream, so startStream() drops them. A caller may take frames a few at a
// time: the whole frames past its limit wait in the buffer for the next call.
//
//   QYPacketBuffer buffer([](std::int32_t id, const std::string& text) { ... });
//   buffer.init();
//   if (!buffer.parsePackets(receivedBytes, 256)) reconnect();  // whole frames reach the handler
//   buffer.startStream();  // on every new connection
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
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

    // Appends the bytes and hands out the whole frames, at most maxFrames of them (the count
    // handed out is handedOut()). A frame is taken out of the buffer before its handler runs, so
    // a handler may push, close or even start a new stream.
    // False when a length cannot be accepted: nothing after it can be trusted to start a frame,
    // so the held bytes are dropped and the stream itself should be given up.
    [[nodiscard]] bool parsePackets(std::string_view bytes, std::size_t maxFrames = SIZE_MAX);
    [[nodiscard]] std::size_t handedOut() const { return handedOut_; }

    // A new stream begins: the bytes of a frame that its old stream left unfinished can never
    // be completed and are dropped; whole frames still waiting stay.
    void startStream();

    // Bytes held: waiting whole frames and the start of an unfinished one.
    [[nodiscard]] std::size_t pending() const { return buffer_.available(); }
    // Whether a whole frame (or a length that cannot be accepted) waits to be handed out.
    [[nodiscard]] bool hasWholeFrame() const;

private:
    // Where the frame that starts at `at` ends; nothing while it is unfinished, and `at` itself
    // for a length that cannot be accepted.
    [[nodiscard]] std::optional<std::size_t> frameEnd(std::size_t at) const;

    engine::ByteBuffer buffer_;
    FrameHandler handler_;
    std::size_t handedOut_ = 0;
};

}  // namespace core
