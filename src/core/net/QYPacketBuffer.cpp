#include "core/net/QYPacketBuffer.h"

#include "engine/base/Log.h"

namespace core {
namespace {

// A frame's length counts its function id; one below that, or past the limit, is no frame.
bool acceptedLength(std::uint32_t length) {
    return length >= 4 && length <= QYPacketBuffer::kMaxFrameLength;
}

}  // namespace

QYPacketBuffer& QYPacketBuffer::init() {
    buffer_.clear();
    return *this;
}

std::optional<std::size_t> QYPacketBuffer::frameEnd(std::size_t at) const {
    const std::string& b = buffer_.bytes();
    if (b.size() < at + 4)
        return std::nullopt;
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < 4; ++i)
        length = length << 8 | static_cast<std::uint8_t>(b[at + i]);
    if (!acceptedLength(length))
        return at;
    if (b.size() - at - 4 < length)
        return std::nullopt;
    return at + 4 + length;
}

bool QYPacketBuffer::hasWholeFrame() const {
    return frameEnd(buffer_.position()).has_value();
}

void QYPacketBuffer::startStream() {
    std::size_t at = buffer_.position();
    while (true) {
        const auto end = frameEnd(at);
        if (!end || *end == at)
            break;
        at = *end;
    }
    if (at == buffer_.size())
        return;
    engine::logError("socket新连接, 丢弃上次连接未完成的帧:" + std::to_string(buffer_.size() - at) + "字节");
    engine::ByteBuffer kept(
        std::string_view(buffer_.bytes()).substr(buffer_.position(), at - buffer_.position()));
    buffer_ = std::move(kept);
}

bool QYPacketBuffer::parsePackets(std::string_view bytes, std::size_t maxFrames) {
    // Frames are consumed by moving the read position; the bytes read are dropped once, at the
    // end, so a read of many small frames costs no more than its size.
    buffer_.writeString(bytes);
    handedOut_ = 0;
    while (handedOut_ < maxFrames && buffer_.available() >= 4) {
        const std::size_t start = buffer_.position();
        const std::uint32_t length = *buffer_.readUInt32();
        if (!acceptedLength(length)) {
            engine::logError("socket帧长度错误:" + std::to_string(length) + ", 丢弃" +
                             std::to_string(buffer_.available() + 4) + "字节");
            buffer_.clear();
            return false;
        }
        if (buffer_.available() < length) {
            buffer_.setPosition(start);
            break;
        }
        const std::int32_t functionId = *buffer_.readInt32();
        const std::string text = *buffer_.readString(length - 4);
        // The frame is read past before the handler runs, so a handler may clear the buffer
        // or feed it more bytes itself.
        ++handedOut_;
        if (handler_)
            handler_(functionId, text);
    }
    buffer_.discardRead();
    return true;
}

}  // namespace core
