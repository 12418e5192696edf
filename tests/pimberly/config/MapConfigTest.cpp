// The map table places every house with its door spot on the bear's path.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "pimberly/config/ContentTables.h"

namespace {

// The bear's path points 2 to 54 (the walk never reaches the end markers 1 and 55).
const std::set<std::pair<int, int>> kPath{
    {430, 174},  {582, 155},  {705, 215},  {711, 416},  {761, 503},  {899, 557},  {1068, 536}, {1239, 605},
    {1398, 612}, {1530, 521}, {1664, 365}, {1838, 260}, {1938, 154}, {2094, 152}, {2188, 248}, {2202, 510},
    {2212, 570}, {2232, 628}, {2290, 671}, {2389, 676}, {2480, 654}, {2577, 669}, {2683, 699}, {2774, 672},
    {2805, 503}, {2822, 417}, {2862, 354}, {2945, 336}, {3027, 339}, {3109, 366}, {3209, 336}, {3303, 285},
    {3313, 282}, {3485, 294}, {3601, 390}, {3633, 447}, {3692, 504}, {3755, 534}, {3862, 589}, {3916, 681},
    {4006, 724}, {4131, 716}, {4222, 666}, {4261, 569}, {4262, 354}, {4298, 242}, {4397, 205}, {4491, 216},
    {4567, 231}, {4743, 182}, {4904, 192}, {5034, 255}, {5204, 353}};

// The rows come by reference from contentTable, so repeated calls in these tests index one shared
// table instead of copying it.
const nlohmann::ordered_json& map() {
    return contentTable("pimberly.config.mapConfig");
}

}  // namespace

// Ids run from 1 without a gap, so the row with id N sits at index N - 1. That is why row 4 is
// read as map()[3] below.
TEST(MapConfig, RowsHaveTheirFieldsAndIdsInOrder) {
    ASSERT_TRUE(map().is_array());
    // This must stop the test on failure, because fixed rows are indexed further down.
    ASSERT_GT(map().size(), 20u);
    int id = 1;
    for (const auto& row : map()) {
        for (const char* key : {"id", "posx", "posy", "num", "wposx", "wposy", "btn", "sal"}) {
            EXPECT_TRUE(row[key].is_number()) << "row " << id << " " << key;
        }
        EXPECT_TRUE(row["pic"].is_string()) << "row " << id;
        EXPECT_EQ(row.value("id", 0), id);
        // The fallback -1.0 lies outside both ranges, so a missing coordinate fails the check
        // instead of passing as 0.
        double x = row.value("posx", -1.0), y = row.value("posy", -1.0);
        EXPECT_TRUE(x >= 0 && x <= 5530 && y >= 0 && y <= 768) << "row " << id;
        ++id;
    }
    const auto& first = map()[0];
    EXPECT_EQ(first.value("pic", ""), "flower");
    // Zero is the expected value here, so the fallback is -1: a row without the field cannot pass.
    EXPECT_EQ(first.value("btn", -1), 0);
    EXPECT_EQ(first.value("num", -1), 0);
    // Row 4 is house 7 at its picture's place, before its door spot (row 7).
    EXPECT_EQ(map()[3].value("pic", ""), "house_7");
    EXPECT_EQ(map()[3].value("posx", 0), 2408);
}

// A house is tied to its rows by num, and btn tells them apart: 1 is the house picture, 2 the door
// spot. The house row must repeat the door's posx and posy as its own wposx and wposy, so moving a
// door means changing two rows.
TEST(MapConfig, EveryHouseHasItsHouseRowThenItsDoorOnThePath) {
    for (int h = 1; h <= kHouseCount; ++h) {
        int houseRow = -1, doorRow = -1, houseRows = 0, doorRows = 0;
        for (int i = 0; i < static_cast<int>(map().size()); ++i) {
            const auto& row = map()[i];
            if (row.value("num", 0) != h) {
                continue;
            }
            if (row.value("btn", 0) == 1) {
                ++houseRows;
                // The index keeps the last match, which is the sole one once the counts below are
                // asserted to be 1.
                houseRow = i;
                EXPECT_EQ(row.value("pic", ""), "house_" + std::to_string(h));
            } else if (row.value("btn", 0) == 2) {
                ++doorRows;
                doorRow = i;
                EXPECT_EQ(row.value("pic", ""), "map_00");
            } else {
                ADD_FAILURE() << "house " << h << ": a row with its number that is neither house nor door";
            }
        }
        // Without these asserts a house lacking a row would go on to index the table with -1.
        ASSERT_EQ(houseRows, 1) << "house " << h;
        ASSERT_EQ(doorRows, 1) << "house " << h;
        EXPECT_LT(houseRow, doorRow) << "house " << h;
        const auto& house = map()[houseRow];
        const auto& door = map()[doorRow];
        std::pair<int, int> at{door.value("posx", 0), door.value("posy", 0)};
        // The match is exact: a door at (705, 215) is on the path, one at (706, 215) is not,
        // however near it lies.
        EXPECT_TRUE(kPath.count(at)) << "house " << h << " door (" << at.first << ", " << at.second << ")";
        EXPECT_EQ(house.value("wposx", 0), at.first) << "house " << h;
        EXPECT_EQ(house.value("wposy", 0), at.second) << "house " << h;
    }
}

// Rows with btn 0 carry num 0. House numbers start at 1, so the search by num in the test above
// never picks them up.
TEST(MapConfig, DecorationsAndAnimalsMatchNoHouse) {
    std::set<std::string> animals;
    for (const auto& row : map()) {
        int btn = row.value("btn", -1);
        EXPECT_TRUE(btn >= 0 && btn <= 2);
        if (btn == 0) {
            EXPECT_EQ(row.value("num", -1), 0) << row.value("pic", "");
            EXPECT_EQ(row.value("wposx", -1), 0);
            // The expected value is 1, so here the fallback is 0, again the one that fails when
            // the field is missing.
            EXPECT_EQ(row.value("sal", 0), 1);
            animals.insert(row.value("pic", ""));
        }
    }
    // The set was filled from btn 0 rows alone, so an animal entered as a house or a door counts
    // as missing.
    for (const char* animal : {"niuchangge", "yangtiaotiao", "yanshudd", "mazhatiao"}) {
        EXPECT_TRUE(animals.count(animal)) << animal;
    }
}
