/*
 * Checks free functions that search, filter and edit JSON arrays of records, and others that test
 * or cut text. Positions in the list functions count from 1, which leaves 0 to mean "not found". A
 * null list is treated like an empty one.
 */
#include "core/util/util.h"

#include <gtest/gtest.h>

namespace {

using core::Json;

// Builds a new list for each test, since some tests change it. The ids are unique while "a" occurs
// twice under "k", which lets a test tell the first match from all matches.
Json threeRecords() {
    return Json::parse(R"([{"id":1,"k":"a"},{"id":2,"k":"b"},{"id":3,"k":"a"}])");
}

TEST(UtilList, GetItemComparesIdByDefaultAndSharesTheRecordUnlessCopyAsked) {
    Json list = threeRecords();
    auto hit = core::getItemByPropValue(list, 2);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->index, 2);
    hit->record()["k"] = "changed";
    EXPECT_EQ(list[1]["k"], "changed");

    // Records 1 and 3 both match, and the first one wins. The last argument false asks for a copy,
    // so the write below leaves the list as it was.
    auto copy = core::getItemByPropValue(list, "a", "k", false);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->index, 1);
    copy->record()["k"] = "z";
    EXPECT_EQ(list[0]["k"], "a");

    EXPECT_FALSE(core::getItemByPropValue(list, "2"));  // text and number are kept apart
    Json missing;
    EXPECT_FALSE(core::getItemByPropValue(missing, 1));
}

TEST(UtilList, RemoveShiftsLaterRecordsDown) {
    Json list = threeRecords();
    core::removeItemByPropValue(list, 2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["id"], 1);
    EXPECT_EQ(list[1]["id"], 3);
    // An id that is not there leaves the list unchanged.
    core::removeItemByPropValue(list, 9);
    EXPECT_EQ(list.size(), 2u);
    Json missing;
    EXPECT_EQ(core::removeItemByPropValue(missing, 1), Json::array());
}

TEST(UtilList, IndexDistinctAndFilteredLists) {
    Json values = Json::parse(R"([5, "x", 5])");
    EXPECT_EQ(core::getIndexByValue(values, 5), 1);
    EXPECT_EQ(core::getIndexByValue(values, "x"), 2);
    EXPECT_EQ(core::getIndexByValue(values, 7), 0);
    EXPECT_EQ(core::getIndexByValue(Json(), 5), 0);

    Json list = threeRecords();
    // Each result record holds just the asked property, in order of first appearance; the second
    // "a" is dropped.
    EXPECT_EQ(core::getPropListByPropDip(list, "k"), Json::parse(R"([{"k":"a"},{"k":"b"}])"));
    EXPECT_EQ(core::getPropListByPropDip(Json(), "k"), Json::array());

    Json found = core::getListByPropValue(list, "a", "k");
    ASSERT_EQ(found.size(), 2u);
    found[0]["k"] = "z";
    EXPECT_EQ(list[0]["k"], "a") << "deep copies";
    EXPECT_EQ(core::getListByPropValue(Json(), "a", "k"), Json::array());
}

struct TextCase {
    const char* text;
    bool num, phone, email;
};

TEST(UtilText, NumberPhoneAndEmailChecks) {
    const TextCase cases[] = {
        {"+123", true, false, false},
        {"-0", true, false, false},
        {"1.5", false, false, false},
        {" 12", false, false, false},
        {"", false, false, false},
        {"+", false, false, false},
        {"13800138000", true, true, false},
        {"23800138000", true, false, false},
        {"+1380013800", true, false, false},
        {"kid_01@mail.com", false, false, true},
        {"a@b.c.d.e", false, false, true},
        {"k.id@mail.com", false, false, false},
        {"@mail.com", false, false, false},
        {"a@mail..com", false, false, false},
        {"a@.mail.com", false, false, false},
        {"a@mail.com.", false, false, false},
        {"a@mailcom", false, false, false},
        {"a@b.c.d.e.f", false, false, false},
        {"a@b@c.com", false, false, false},
        {"nomail.com", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(core::checkIsNum(c.text), c.num);
        EXPECT_EQ(core::checkisPhoneNum(c.text), c.phone);
        EXPECT_EQ(core::checkIsEmail(c.text), c.email);
        EXPECT_EQ(core::checkIsPhoneOrEmail(c.text), c.phone || c.email);
    }
}

TEST(UtilText, CharactersCountedByLeadByte) {
    const std::string mixed = "a中b";  // 1 + 3 + 1 bytes
    EXPECT_EQ(core::getStrNums(mixed), 3);
    // Two characters are 1 + 3 = 4 bytes here. A count of 0 still yields the first character, and
    // a count beyond the end yields the whole text.
    EXPECT_EQ(core::getStrByCount(mixed, 2), "a中");
    EXPECT_EQ(core::getStrByCount(mixed, 9), mixed);
    EXPECT_EQ(core::getStrByCount(mixed, 0), "a");
    EXPECT_EQ(core::getStrByCount("", 3), "");
    // A cut-off character never reads past the end.
    EXPECT_EQ(core::getStrByCount(std::string("\xE4\xB8", 2), 1).size(), 2u);
    // Bytes that cannot start a character count as one each.
    EXPECT_EQ(core::getStrNums(std::string("\x80\x80", 2)), 2);
    EXPECT_FLOAT_EQ(core::getTwoPointLength({1, 1}, {4, 5}), 5.f);
}

}  // namespace
