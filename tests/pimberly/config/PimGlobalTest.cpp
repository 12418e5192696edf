// The numbered texts and their lookup.
#include <gtest/gtest.h>

#include "pimberly/config/ContentTables.h"
#include "pimberly/global/PimGlobal.h"

// Numbers count from 1. An empty text is still a text: 38 and 39 give "", while 40 gives no value
// at all.
TEST(PimGlobal, LookupGivesTextsOneToThirtyNineAndNothingElse) {
    EXPECT_FALSE(PimGlobal::L_(0).has_value());
    EXPECT_FALSE(PimGlobal::L_(40).has_value());
    EXPECT_FALSE(PimGlobal::L_(-1).has_value());
    EXPECT_EQ(PimGlobal::L_(1), "确定");
    EXPECT_EQ(PimGlobal::L_(3), "小朋友，要先完成\n学习才可以来测验哦!");
    EXPECT_EQ(PimGlobal::L_(27), "已经游戏%d分钟了");
    EXPECT_EQ(PimGlobal::L_(28), "注意休息哦");
    EXPECT_EQ(PimGlobal::L_(38), "");
    EXPECT_EQ(PimGlobal::L_(39), "");
}

TEST(PimGlobal, HouseNamesFillTheAllLearntNotice) {
    const char* names[] = {"昆虫馆", "水果店", "动物园",   "食物馆", "我的家", "玩具店", "公园",
                           "菜市场", "医院",   "运输公司", "学校",   "文具店", "服装店"};
    for (int h = 1; h <= kHouseCount; ++h) {
        // nameText is a number for L_, not the name itself, so reordering the texts breaks the
        // house table.
        EXPECT_EQ(PimGlobal::L_(kHouseTable[h - 1].nameText), names[h - 1]) << h;
    }
    std::string notice = *PimGlobal::L_(9);
    // Text 33 takes the place of the two characters "%s". If the notice lost its "%s", replace
    // would throw at npos.
    notice.replace(notice.find("%s"), 2, *PimGlobal::L_(33));
    EXPECT_EQ(notice, "小朋友你已经学\n习完(医院)内所有\n英语单词啦，快去测\n试一下吧!");
}

// An entry that is not a text gives no value, and so does a container that is not a list.
TEST(PimGlobal, LookupInAGivenListToleratesBadValues) {
    nlohmann::ordered_json texts = {"a", 5, nullptr};
    EXPECT_EQ(PimGlobal::L_(texts, 1), "a");
    EXPECT_FALSE(PimGlobal::L_(texts, 2).has_value());
    EXPECT_FALSE(PimGlobal::L_(texts, 3).has_value());
    EXPECT_FALSE(PimGlobal::L_(nlohmann::ordered_json::object(), 1).has_value());
}
