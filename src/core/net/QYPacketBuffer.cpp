#include "core/net/QYPacketBuffer.h"

#include "engine/base/Log.h"

namespace core {

QYPacketBuffer& QYPacketBuffer::init() {
    buffer_.clear();
    return *this;
}

void QYPacketBuffer::parsePackets(std::string_view bytes) {
    buffer_.discardRead();
    buffer_.writeString(bytes);
    buffer_.setPosition(0);
    while (buffer_.available() >= 4) {
        const std::size_t start = buffer_.position();
        const std::uint32_t length = *buffer_.readUInt32();
        if (length < 4 || length > kMaxFrameLength) {
            // Nothing after a bad length can be trusted to start a frame.
            engine::logError("socket帧长度错误:" + std::to_string(length) + ", 丢弃" +
                             std::to_string(buffer_.available() + 4) + "字节");
            buffer_.clear();
            return;
        }
        if (buffer_.available() < length) {
            buffer_.setPosition(start);
            return;
        }
        const std::int32_t functionId = *buffer_.readInt32();
        std::string text = *buffer_.readString(length - 4);
        buffer_.discardRead();
        if (handler_)
            handler_(functionId, text);
        buffer_.setPosition(0);
    }
}

}  // namespace core
