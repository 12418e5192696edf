#pragma once
// Big-endian byte buffer with a read position: frames are built by appending and read back in
// order. A read that needs more bytes than remain gives nothing and leaves the position alone, so
// a caller can wait for the rest of a frame that arrives in pieces.
//
//   engine::ByteBuffer b;
//   b.writeUInt32(4 + text.size()); b.writeInt32(1001); b.writeString(text);
//   if (b.available() >= 4) auto length = b.readUInt32();
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::string_view bytes) : bytes_(bytes) {}

    // Writing appends at the end, whatever the read position.
    void writeUInt8(std::uint8_t v);
    void writeInt8(std::int8_t v) { writeUInt8(static_cast<std::uint8_t>(v)); }
    void writeUInt16(std::uint16_t v);
    void writeInt16(std::int16_t v) { writeUInt16(static_cast<std::uint16_t>(v)); }
    void writeUInt32(std::uint32_t v);
    void writeInt32(std::int32_t v) { writeUInt32(static_cast<std::uint32_t>(v)); }
    // The bytes as they are: no length and no terminator.
    void writeString(std::string_view bytes) { bytes_.append(bytes); }

    [[nodiscard]] std::optional<std::uint8_t> readUInt8();
    [[nodiscard]] std::optional<std::int8_t> readInt8();
    [[nodiscard]] std::optional<std::uint16_t> readUInt16();
    [[nodiscard]] std::optional<std::int16_t> readInt16();
    [[nodiscard]] std::optional<std::uint32_t> readUInt32();
    [[nodiscard]] std::optional<std::int32_t> readInt32();
    [[nodiscard]] std::optional<std::string> readString(std::size_t length);

    [[nodiscard]] std::size_t position() const { return pos_; }
    void setPosition(std::size_t pos) { pos_ = pos < bytes_.size() ? pos : bytes_.size(); }
    [[nodiscard]] std::size_t available() const { return bytes_.size() - pos_; }
    [[nodiscard]] std::size_t size() const { return bytes_.size(); }
    [[nodiscard]] const std::string& bytes() const { return bytes_; }
    // Drops the bytes already read; the position goes back to 0.
    void discardRead();
    void clear();

private:
    [[nodiscard]] std::optional<std::uint32_t> readBig(std::size_t width);

    std::string bytes_;
    std::size_t pos_ = 0;
};

}  // namespace engine
