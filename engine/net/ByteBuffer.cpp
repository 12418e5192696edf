/*
 * Appends integers to a byte string, high byte first, and reads them back from a moving position.
 * A read checks the length first and leaves the position alone when too few bytes are there, so a
 * caller can append more and try again. discardRead() drops what has been consumed.
 */
#include "engine/net/ByteBuffer.h"

namespace engine {

void ByteBuffer::writeUInt8(std::uint8_t v) {
    bytes_.push_back(static_cast<char>(v));
}

void ByteBuffer::writeUInt16(std::uint16_t v) {
    // 0x1234 is stored as 0x12, 0x34; writeUInt32() splits its value the same way.
    writeUInt8(static_cast<std::uint8_t>(v >> 8));
    writeUInt8(static_cast<std::uint8_t>(v));
}

void ByteBuffer::writeUInt32(std::uint32_t v) {
    writeUInt16(static_cast<std::uint16_t>(v >> 16));
    writeUInt16(static_cast<std::uint16_t>(v));
}

std::optional<std::uint32_t> ByteBuffer::readBig(std::size_t width) {
    if (available() < width)
        return std::nullopt;
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < width; ++i)
        v = v << 8 | static_cast<std::uint8_t>(bytes_[pos_ + i]);
    pos_ += width;
    return v;
}

std::optional<std::uint8_t> ByteBuffer::readUInt8() {
    auto v = readBig(1);
    if (!v)
        return std::nullopt;
    return static_cast<std::uint8_t>(*v);
}

std::optional<std::int8_t> ByteBuffer::readInt8() {
    auto v = readBig(1);
    if (!v)
        return std::nullopt;
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(*v));
}

std::optional<std::uint16_t> ByteBuffer::readUInt16() {
    auto v = readBig(2);
    if (!v)
        return std::nullopt;
    return static_cast<std::uint16_t>(*v);
}

std::optional<std::int16_t> ByteBuffer::readInt16() {
    auto v = readBig(2);
    if (!v)
        return std::nullopt;
    // Narrowed to 16 bits first, so the top bit becomes the sign: 0xFFFE gives -2.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(*v));
}

std::optional<std::uint32_t> ByteBuffer::readUInt32() {
    return readBig(4);
}

std::optional<std::int32_t> ByteBuffer::readInt32() {
    auto v = readBig(4);
    if (!v)
        return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

std::optional<std::string> ByteBuffer::readString(std::size_t length) {
    // A length of 0 passes and gives an empty string, not nullopt.
    if (available() < length)
        return std::nullopt;
    std::string s = bytes_.substr(pos_, length);
    pos_ += length;
    return s;
}

void ByteBuffer::discardRead() {
    bytes_.erase(0, pos_);
    // The unread bytes now start at index 0, so the position must follow them.
    pos_ = 0;
}

void ByteBuffer::clear() {
    bytes_.clear();
    pos_ = 0;
}

}  // namespace engine
