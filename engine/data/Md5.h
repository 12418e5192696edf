#pragma once
// MD5 digests as lower-case hex text (file checks against a manifest).
//
//   engine::md5Hex("abc");            // "900150983cd24fb0d6963f7d28e17f72"
//   engine::md5File("/tmp/x.zip");    // nothing when the file cannot be read
#include <optional>
#include <string>
#include <string_view>

namespace engine {

[[nodiscard]] std::string md5Hex(std::string_view bytes);
[[nodiscard]] std::optional<std::string> md5File(const std::string& path);

}  // namespace engine
