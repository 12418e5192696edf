#pragma once
// Standard base64 (RFC 4648, with padding): carries enciphered bytes inside JSON text.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

[[nodiscard]] std::string encodeBase64(std::string_view bytes);

// Nothing when the text is not well-formed base64 (bad characters, bad length or padding).
[[nodiscard]] std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace engine
