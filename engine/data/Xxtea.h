#pragma once
// XXTEA (corrected block TEA) over byte strings. The key is the first 16 bytes of the key text,
// zero padded. The plaintext length travels as the last 32-bit word of the ciphertext, so any
// length round-trips; the ciphertext is always a multiple of 4 bytes and at least 8.
//
//   std::string c = engine::xxteaEncrypt("hello", "tukamoro7350");
//   std::optional<std::string> p = engine::xxteaDecrypt(c, "tukamoro7350");  // "hello"
#include <optional>
#include <string>
#include <string_view>

namespace engine {

[[nodiscard]] std::string xxteaEncrypt(std::string_view plain, std::string_view key);

// Nothing when the bytes cannot be ciphertext of this key: a length that is not a whole number of
// words, a carried length that does not fit the buffer, or padding that is not zero (what a wrong
// key or a damaged file gives).
[[nodiscard]] std::optional<std::string> xxteaDecrypt(std::string_view cipher, std::string_view key);

}  // namespace engine
