#pragma once
// The game's global table of shared helpers. For now it holds the numbered-text lookup.
//
//   auto text = PimGlobal::L_(27);   // "已经游戏%d分钟了"
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class PimGlobal {
public:
    // Text n (1..39) of the numbered texts "pimberly.config.languarge_cn", or nothing when the list
    // has no text of that number. (`_L` is a reserved name in C++, hence the trailing underscore.)
    [[nodiscard]] static std::optional<std::string> L_(int n);

    // The same lookup in a given text list (element n − 1 is text n), for a loaded module value.
    [[nodiscard]] static std::optional<std::string> L_(const nlohmann::ordered_json& texts, int n);
};
