#pragma once
// The data files compiled into the binary by cmake/EmbedData.cmake.
#include <string_view>

// The bytes of the embedded file with that name (without folder or extension, e.g. "wordInsect"),
// or an empty view when there is none.
[[nodiscard]] std::string_view embeddedData(std::string_view stem);
