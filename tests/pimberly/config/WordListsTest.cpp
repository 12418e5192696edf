// The 13 word lists obey the rules that the study and test panels rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "pimberly/config/ContentTables.h"

namespace {

// One card's row with its place, both numbers counted from 1. The pointer leads into the content
// table, which stays put between calls, so a Row may outlive the list reference it was made from.
struct Row {
    int house;
    int card;
    const nlohmann::ordered_json* value;
};

// Gathers 13 houses of 15 cards, 195 rows, in house and card order. A wrong list size is reported
// but does not stop the gathering, so the tests still see the other rows.
std::vector<Row> allRows() {
    std::vector<Row> rows;
    for (int h = 1; h <= kHouseCount; ++h) {
        const auto& list =
            contentTable(std::string(kContentPrefix) + std::string(kHouseTable[h - 1].wordModule));
        EXPECT_TRUE(list.is_array()) << "house " << h;
        EXPECT_EQ(list.size(), 15u) << "house " << h;
        for (int c = 1; c <= static_cast<int>(list.size()); ++c) {
            rows.push_back({h, c, &list[c - 1]});
        }
    }
    return rows;
}

std::string where(const Row& r) {
    return "house " + std::to_string(r.house) + " card " + std::to_string(r.card);
}

}  // namespace

// Entry i of mark is the letter id of character i of the word, case included: "za" needs "26" and
// "1", and a capital B needs "D2".
TEST(WordLists, EveryRowHasTheFieldsAndSpellsItsWordByLetterIds) {
    for (const auto& r : allRows()) {
        const auto& row = *r.value;
        ASSERT_TRUE(row.is_object()) << where(r);
        EXPECT_EQ(row.value("num", -1), 0) << where(r);
        ASSERT_TRUE(row["word"].is_string()) << where(r);
        ASSERT_TRUE(row["mark"].is_array()) << where(r);
        std::string word = row["word"];
        // The loop indexes mark by letter position, so unequal lengths have to end the test first.
        ASSERT_EQ(row["mark"].size(), word.size()) << where(r);
        for (size_t i = 0; i < word.size(); ++i) {
            ASSERT_TRUE(row["mark"][i].is_string()) << where(r) << " letter " << i;
            EXPECT_EQ(row["mark"][i].get<std::string>(), letterIdOf(word[i])) << where(r) << " " << word;
        }
    }
}

TEST(WordLists, LetterCountsMatchTheLessonPlan) {
    std::map<size_t, int> counts;
    for (const auto& r : allRows()) {
        std::string word = (*r.value)["word"];
        EXPECT_GE(word.size(), 2u) << word;
        EXPECT_LE(word.size(), 10u) << word;
        for (char ch : word) {
            // The cast matters: isalpha is undefined for a negative char, which a non-ASCII byte
            // can be.
            EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(ch))) << word;
        }
        ++counts[word.size()];
    }
    // These counts add up to 195, the full 13 times 15 cards. Changing one word's length therefore
    // moves two entries, and a length not listed here fails the comparison too.
    std::map<size_t, int> expected{{2, 1},  {3, 31}, {4, 50}, {5, 39}, {6, 37},
                                   {7, 15}, {8, 8},  {9, 8},  {10, 6}};
    EXPECT_EQ(counts, expected);
}

TEST(WordLists, CapitalsAreTheTwoLetterWordAndTwoNames) {
    std::set<std::string> capitalIds;
    std::vector<std::string> withCapitals;
    for (const auto& r : allRows()) {
        std::string word = (*r.value)["word"];
        bool any = false;
        for (size_t i = 0; i < word.size(); ++i) {
            if (std::isupper(static_cast<unsigned char>(word[i]))) {
                any = true;
                // The set folds repeats, so it tells which capitals occur, not how often. A new
                // capital letter in a word needs a new id in the expected set.
                capitalIds.insert(letterIdOf(word[i]));
            }
        }
        if (!any) {
            continue;
        }
        withCapitals.push_back(word);
        bool allCaps = std::all_of(word.begin(), word.end(), [](char ch) { return std::isupper(ch); });
        bool name = std::isupper(word[0]) &&
                    std::all_of(word.begin() + 1, word.end(), [](char ch) { return std::islower(ch); });
        // A word of three or more letters in all capitals fits neither form, since a name needs
        // lower case after its first letter.
        EXPECT_TRUE((word.size() == 2 && allCaps) || (word.size() > 2 && name)) << word;
    }
    EXPECT_EQ(withCapitals.size(), 3u);
    EXPECT_EQ(capitalIds, (std::set<std::string>{"D2", "D20", "D22"}));
}

// The second bgword number is half the word's length rounded up or, from six letters on, the
// length less two. Five letters give (5 + 1) / 2 = 3; eight letters allow 4 or 6.
TEST(WordLists, OutlineCountIsHalfOrLengthLessTwoWithOneSevenLetterThree) {
    int sevenWithThree = 0;
    for (const auto& r : allRows()) {
        const auto& row = *r.value;
        int n = static_cast<int>(row["word"].get<std::string>().size());
        ASSERT_TRUE(row["bgword"].is_array() && row["bgword"].size() == 3) << where(r);
        for (const auto& v : row["bgword"]) {
            EXPECT_TRUE(v.is_number_integer()) << where(r);
        }
        int second = row["bgword"][1];
        int half = (n + 1) / 2;
        // For seven letters the rule allows 4 or 5, so the one word with 3 is counted and kept
        // away from the general check.
        if (n == 7 && second == 3) {
            ++sevenWithThree;
            continue;
        }
        // The message counts entries from 1, so its bgword[2] is index 1 here.
        EXPECT_TRUE(second == half || (n >= 6 && second == n - 2)) << where(r) << " bgword[2] " << second;
    }
    EXPECT_EQ(sevenWithThree, 1);
}

// House 3 card 7 is 3007, but from house 11 on the factor is 100, so house 13 card 15 is 1315. The
// ids stay unique, as 1101 to 1315 fall between house 1's last id, 1015, and house 2's first,
// 2001.
TEST(WordLists, CardIdsFollowTheHouseRanges) {
    for (const auto& r : allRows()) {
        int expected = r.house <= 10 ? r.house * 1000 + r.card : r.house * 100 + r.card;
        EXPECT_EQ((*r.value).value("card_id", 0), expected) << where(r);
        EXPECT_EQ(cardIdFor(r.house, r.card), expected);
    }
    EXPECT_EQ(cardIdFor(10, 15), 10015);
    EXPECT_EQ(cardIdFor(11, 1), 1101);
}

// Two tallies are needed: rows counts how often a word occurs and houses counts where. A word
// repeated inside one list has two rows but one house, and fails.
TEST(WordLists, ExactlyTwoWordsStandInTwoHouses) {
    std::map<std::string, std::set<int>> houses;
    std::map<std::string, int> rows;
    for (const auto& r : allRows()) {
        std::string word = (*r.value)["word"];
        houses[word].insert(r.house);
        ++rows[word];
    }
    std::vector<std::string> shared;
    for (const auto& [word, n] : rows) {
        if (n > 1) {
            shared.push_back(word);
            EXPECT_EQ(n, 2) << word;
            EXPECT_EQ(houses[word].size(), 2u) << word << " twice in one house";
        }
    }
    EXPECT_EQ(shared.size(), 2u);
}

TEST(WordLists, LetterIdsRoundTrip) {
    EXPECT_EQ(letterIdOf('a'), "1");
    EXPECT_EQ(letterIdOf('z'), "26");
    EXPECT_EQ(letterIdOf('B'), "D2");
    EXPECT_EQ(letterIdOf('-'), "");
    for (std::string id : {"1", "26", "D2", "D20", "D22"}) {
        EXPECT_EQ(letterIdOf(letterOfId(id)), id);
    }
    // An id has one accepted spelling: a leading zero, a number outside 1 to 26 or a bare "D"
    // gives the null character, not a near match.
    for (std::string id : {"0", "27", "D", "D0", "D27", "01", "x", ""}) {
        EXPECT_EQ(letterOfId(id), '\0') << id;
    }
}

// Tables go by their full module name, so "wordInsect" without its prefix finds nothing. House and
// card numbers out of range also give a null value rather than an error.
TEST(ContentTables, UnknownModulesGiveNull) {
    EXPECT_TRUE(contentTable("pimberly.config.nothing").is_null());
    EXPECT_TRUE(contentTable("wordInsect").is_null());
    EXPECT_TRUE(wordRow(0, 1).is_null());
    EXPECT_TRUE(wordRow(14, 1).is_null());
    EXPECT_TRUE(wordRow(1, 16).is_null());
    for (const auto& name : contentModuleNames()) {
        EXPECT_FALSE(contentTable(name).is_null()) << name;
    }
    // The same table on every call.
    EXPECT_EQ(&contentTable("pimberly.config.wordFruit"), &contentTable("pimberly.config.wordFruit"));
}
