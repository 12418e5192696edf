#pragma once
// Walking UTF-8 text one character at a time; a bad byte counts as one character.
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace engine::utf8 {

// Byte length of the character starting with `lead`.
inline size_t charLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF7)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

inline char32_t codePoint(std::string_view s, size_t i, size_t len) {
    const auto b = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k])); };
    switch (len) {
        case 2:
            return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3:
            return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4:
            return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default:
            return b(0);
    }
}

// Calls f(codePoint, byteOffset, byteLength) for each character of s.
template <class F>
void forEachChar(std::string_view s, F&& f) {
    for (size_t i = 0; i < s.size();) {
        const size_t len = std::min(charLength(static_cast<unsigned char>(s[i])), s.size() - i);
        f(codePoint(s, i, len), i, len);
        i += len;
    }
}

}  // namespace engine::utf8
