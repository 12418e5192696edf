/*
 * Serves the game's JSON content tables by module name, builds card ids and converts letters to
 * and from their ids. contentTable() admits a name only when its prefix and stem are known, parses
 * the embedded text on the first request, and keeps the result in a mutex-guarded map shared by
 * later calls. wordRow() goes through it, so a bad index and a failed table both end in a null
 * value. The id functions touch no shared state.
 */
#include "pimberly/config/ContentTables.h"

#include <map>
#include <mutex>

#include "engine/base/Log.h"
#include "pimberly/config/EmbeddedData.h"

namespace {

constexpr std::array<std::string_view, 3> kOtherTables{"mapConfig", "parentRead", "languarge_cn"};

const nlohmann::ordered_json& nullTable() {
    static const nlohmann::ordered_json value;
    return value;
}

bool isContentStem(std::string_view stem) {
    for (const auto& house : kHouseTable) {
        if (house.wordModule == stem) {
            return true;
        }
    }
    for (auto other : kOtherTables) {
        if (other == stem) {
            return true;
        }
    }
    return false;
}

// Parsing runs with exceptions off: malformed text comes back as a discarded value, which becomes
// null here, so callers need no try block.
nlohmann::ordered_json parseTable(std::string_view stem) {
    std::string_view text = embeddedData(stem);
    auto value = nlohmann::ordered_json::parse(text, nullptr, false);
    if (text.empty() || value.is_discarded()) {
        engine::logError("content table " + std::string(stem) + " is missing or not JSON");
        return {};
    }
    return value;
}

}  // namespace

const nlohmann::ordered_json& contentTable(std::string_view moduleName) {
    if (!moduleName.starts_with(kContentPrefix) || !isContentStem(moduleName.substr(kContentPrefix.size()))) {
        engine::logError("no content module " + std::string(moduleName));
        return nullTable();
    }
    std::string stem(moduleName.substr(kContentPrefix.size()));
    static std::mutex mutex;
    static std::map<std::string, nlohmann::ordered_json, std::less<>> tables;
    std::lock_guard lock(mutex);
    auto it = tables.find(stem);
    if (it == tables.end()) {
        // A failed table is stored as null too, so it is parsed and logged once. std::map does not
        // move its elements, so references handed out earlier stay valid as tables are added.
        it = tables.emplace(stem, parseTable(stem)).first;
    }
    return it->second;
}

std::vector<std::string> contentModuleNames() {
    std::vector<std::string> names;
    for (const auto& house : kHouseTable) {
        names.push_back(std::string(kContentPrefix) + std::string(house.wordModule));
    }
    for (auto other : kOtherTables) {
        names.push_back(std::string(kContentPrefix) + std::string(other));
    }
    return names;
}

const nlohmann::ordered_json& wordRow(int house, int card) {
    if (house < 1 || house > kHouseCount || card < 1) {
        return nullTable();
    }
    const auto& list =
        contentTable(std::string(kContentPrefix) + std::string(kHouseTable[house - 1].wordModule));
    // A failed table is null, not an array, and stops here. Indexing a const list past its end is
    // undefined, so this test must come before the lookup.
    if (!list.is_array() || card > static_cast<int>(list.size())) {
        return nullTable();
    }
    return list[card - 1];
}

int cardIdFor(int house, int card) {
    // House 3, card 7 gives 3007; house 11, card 7 gives 1107.
    return house <= 10 ? house * 1000 + card : house * 100 + card;
}

std::string letterIdOf(char letter) {
    if (letter >= 'a' && letter <= 'z') {
        return std::to_string(letter - 'a' + 1);
    }
    if (letter >= 'A' && letter <= 'Z') {
        return "D" + std::to_string(letter - 'A' + 1);
    }
    return {};
}

char letterOfId(std::string_view letterId) {
    bool capital = letterId.starts_with('D');
    std::string_view digits = capital ? letterId.substr(1) : letterId;
    // Leading zeros are refused so that each letter has one id: "05" gives '\0', as does a lone
    // "D", while "D3" gives 'A' + 3 - 1 = 'C'.
    if (digits.empty() || digits.size() > 2 || digits.front() == '0') {
        return '\0';
    }
    int n = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9') {
            return '\0';
        }
        n = n * 10 + (ch - '0');
    }
    if (n < 1 || n > 26) {
        return '\0';
    }
    return static_cast<char>((capital ? 'A' : 'a') + n - 1);
}
