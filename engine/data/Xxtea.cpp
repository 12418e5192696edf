/*
 * Enciphers byte strings as one block of 32-bit words. Encryption packs the text into
 * little-endian words, puts its length in the last one and mixes all of them with the key;
 * decryption runs the same rounds backwards, then checks length and padding before it returns the
 * text. Packing and unpacking must agree on byte order, and both directions on the round count.
 */
#include "engine/data/Xxtea.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kDelta = 0x9e3779b9;

using Key = std::array<std::uint32_t, 4>;
using Words = std::vector<std::uint32_t>;

Key makeKey(std::string_view text) {
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size() && i < text.size(); ++i)
        bytes[i] = std::uint8_t(text[i]);
    Key k{};
    // The key text "abcd" gives k[0] = 0x64636261.
    for (std::size_t i = 0; i < 4; ++i)
        k[i] = std::uint32_t(bytes[4 * i]) | std::uint32_t(bytes[4 * i + 1]) << 8 |
               std::uint32_t(bytes[4 * i + 2]) << 16 | std::uint32_t(bytes[4 * i + 3]) << 24;
    return k;
}

// Little-endian words, the usual byte order of this cipher.
Words toWords(std::string_view bytes, std::size_t count) {
    // Words start at zero, so unused bytes become the zero padding that decryption checks.
    Words w(count, 0);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        w[i >> 2] |= std::uint32_t(std::uint8_t(bytes[i])) << ((i & 3) * 8);
    return w;
}

std::string toBytes(const Words& w, std::size_t length) {
    std::string out(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        out[i] = char(w[i >> 2] >> ((i & 3) * 8) & 0xff);
    return out;
}

std::uint32_t mx(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p, std::uint32_t e,
                 const Key& k) {
    // p and e pick the key word: p = 2 with e = 1 uses k[3].
    return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void encipher(Words& v, const Key& k) {
    const std::size_t n = v.size();
    // Short data gets more rounds: 2 words take 32, 53 or more take 6. n must not be 0.
    std::uint32_t rounds = 6 + 52 / std::uint32_t(n);
    std::uint32_t sum = 0, z = v[n - 1], y;
    while (rounds-- > 0) {
        sum += kDelta;
        std::uint32_t e = sum >> 2 & 3;
        std::size_t p = 0;
        for (; p < n - 1; ++p) {
            y = v[p + 1];
            // z keeps the new value, so each word depends on its already changed left neighbour.
            // The order of the walk is part of the cipher.
            z = v[p] += mx(sum, y, z, p, e, k);
        }
        y = v[0];
        z = v[n - 1] += mx(sum, y, z, p, e, k);
    }
}

void decipher(Words& v, const Key& k) {
    const std::size_t n = v.size();
    std::uint32_t rounds = 6 + 52 / std::uint32_t(n);
    // Starts from the sum encipher() ended with; the product wraps at 32 bits just as the repeated
    // additions did.
    std::uint32_t sum = rounds * kDelta, y = v[0], z;
    while (rounds-- > 0) {
        std::uint32_t e = sum >> 2 & 3;
        std::size_t p = n - 1;
        for (; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= mx(sum, y, z, p, e, k);
        }
        z = v[n - 1];
        y = v[0] -= mx(sum, y, z, p, e, k);
        sum -= kDelta;
    }
}

// Data words plus the length word; the cipher needs at least two words.
std::size_t wordCountFor(std::size_t length) {
    // 5 bytes need 2 data words and the length word, so 3; an empty text gives 1, raised to 2.
    std::size_t n = (length + 3) / 4 + 1;
    return n < 2 ? 2 : n;
}

}  // namespace

std::string xxteaEncrypt(std::string_view plain, std::string_view key) {
    const std::size_t n = wordCountFor(plain.size());
    Words v = toWords(plain, n);
    v[n - 1] = std::uint32_t(plain.size());
    encipher(v, makeKey(key));
    return toBytes(v, n * 4);
}

std::optional<std::string> xxteaDecrypt(std::string_view cipher, std::string_view key) {
    if (cipher.size() % 4 != 0 || cipher.size() < 8)
        return std::nullopt;
    const std::size_t n = cipher.size() / 4;
    Words v = toWords(cipher, n);
    decipher(v, makeKey(key));
    const std::size_t length = v[n - 1];
    // With 3 words only lengths 5 to 8 pass: 9 exceeds the data, and 4 would have been packed into
    // 2 words.
    if (length > (n - 1) * 4 || wordCountFor(length) != n)
        return std::nullopt;
    std::string all = toBytes(v, (n - 1) * 4);
    for (std::size_t i = length; i < all.size(); ++i)
        if (all[i] != '\0')
            return std::nullopt;
    all.resize(length);
    return all;
}

}  // namespace engine
