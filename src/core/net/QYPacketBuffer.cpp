#include "core/net/QYPacketBuffer.h"

#include "engine/base/Log.h"

namespace core {

QYPacketBuffer& QYPacketBuffer::init() {
    buffer_.clear();
    return *this;
}

bool QYPacketBuffer::parsePackets(std::string_view bytes) {
    // Frames are consumed by moving the read position; the bytes read are dropped once, at the
    // end, so a read of many small frames costs no more than its size.
    buffer_.writeString(bytes);
    while (buffer_.available() >= 4) {
        const std::size_t start = buffer_.position();
        const std::uint32_t length = *buffer_.readUInt32();
        if (length < 4 || length > kMaxFrameLength) {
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
        if (handler_)
            handler_(functionId, text);
    }
    buffer_.discardRead();
    return true;
}

}  // namespace core
