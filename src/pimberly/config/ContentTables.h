#pragma once
// The game's content tables (word lists, map table, parents' page, numbered texts), compiled in
// from the JSON files beside this header. The module loader wraps contentTable() as the factory of
// each content module; everything else reads through the loader.
//
//   const auto& insects = contentTable("pimberly.config.wordInsect");
//   std::string first = insects[0]["word"];   // card 1 is element 0
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

inline constexpr int kHouseCount = 13;
inline constexpr int kCardsPerHouse = 15;
inline constexpr std::string_view kContentPrefix = "pimberly.config.";

// One row of the house table, in house order (houseIndex 1 is element 0).
struct HouseInfo {
    std::string_view wordModule;  // "wordInsect": the word list is kContentPrefix + wordModule
    std::string_view voiceName;   // "insect": names "music/dialogue_insect.mp3"
    int nameText;                 // number of the house's name among the numbered texts
};

inline constexpr std::array<HouseInfo, kHouseCount> kHouseTable{{
    {"wordInsect", "insect", 11},
    {"wordFruit", "fruit", 12},
    {"wordAnimal", "animal", 13},
    {"wordFood", "food", 14},
    {"wordHome", "home", 15},
    {"wordToy", "toy", 16},
    {"wordPark", "park", 17},
    {"wordCai", "cai", 32},
    {"wordHospital", "hospital", 33},
    {"wordTransport", "transport", 34},
    {"wordSchool", "school", 35},
    {"wordOffice", "office", 36},
    {"wordCloth", "clothes", 37},
}};

// The table of a content module by its full name ("pimberly.config.mapConfig"). Unknown names and
// tables that fail to parse give a null value and a log line. The reference stays valid for the
// life of the program; safe to call from several threads.
[[nodiscard]] const nlohmann::ordered_json& contentTable(std::string_view moduleName);

// Full names of every content module, word lists first in house order.
[[nodiscard]] std::vector<std::string> contentModuleNames();

// Row `card` (1..15) of house `house`'s (1..13) word list; null when either is out of range.
[[nodiscard]] const nlohmann::ordered_json& wordRow(int house, int card);

// The card id rule: house × 1000 + card for houses 1 to 10, house × 100 + card for 11 to 13.
[[nodiscard]] int cardIdFor(int house, int card);

// The letter id of one letter: "1".."26" for a..z, "D1".."D26" for A..Z; empty for anything else.
[[nodiscard]] std::string letterIdOf(char letter);

// The letter of a letter id (inverse of letterIdOf); '\0' for an id that is not one.
[[nodiscard]] char letterOfId(std::string_view letterId);
