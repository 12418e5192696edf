#pragma once
// What never reaches a log line or an error report: the value under a secret key (a password,
// the session cookie), in any case of the key and at any depth of records and lists, also inside
// a text that is itself JSON. The real values still go where they belong (the form, the server).
//
//   engine::log("sent " + engine::encodeJson(core::redactSecrets(fields)));
//   engine::log(core::redactText(replyText));  // JSON text redacted, other text as it is
#include <string>
#include <string_view>

#include "engine/data/Json.h"

namespace core {

inline constexpr const char* kRedacted = "******";

// "password" and "JSESSIONID", in any case.
[[nodiscard]] bool isSecretKey(std::string_view key);
// A copy with every secret's value replaced by kRedacted.
[[nodiscard]] engine::Json redactSecrets(const engine::Json& value);
// A text that is a JSON record or list holding a secret, redacted and encoded again; any other
// text unchanged.
[[nodiscard]] std::string redactText(const std::string& text);

}  // namespace core
