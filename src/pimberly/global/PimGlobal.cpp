/*
 * Looks up numbered texts in a JSON list.
 */
#include "pimberly/global/PimGlobal.h"

#include "pimberly/config/ContentTables.h"

std::optional<std::string> PimGlobal::L_(int n) {
    return L_(contentTable("pimberly.config.languarge_cn"), n);
}

// Text 1 is element 0, so 0, a number past the end and a non-string entry give nothing.
std::optional<std::string> PimGlobal::L_(const nlohmann::ordered_json& texts, int n) {
    if (!texts.is_array() || n < 1 || n > static_cast<int>(texts.size()) || !texts[n - 1].is_string()) {
        return std::nullopt;
    }
    return texts[n - 1].get<std::string>();
}
