// The parents' page: its rows in order, and an introduction whose every claim the game bears out.
// A parent reads it to decide, so a claim the game does not keep (no timing, no other apps) fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../spelling/SpellFixture.h"
#include "core/components/NumNode.h"
#include "core/global/Globals.h"
#include "engine/device/Device.h"
#include "pimberly/config/ContentTables.h"
#include "pimberly/manager/OtherAppsPage.h"
#include "pimberly/manager/PimTimeManager.h"
#include "pimberly/scenes/MainScenes.h"
#include "pimberly/view/dialog/Dialog.h"
#include "pimberly/view/remind/RemindDialog.h"
#include "pimberly/view/studaynode/SpellRules.h"

namespace {

// The introduction's clauses, split where Chinese text ends a clause, its line breaks dropped.
std::vector<std::string> clausesOf(std::string text) {
    std::erase(text, '\n');
    std::vector<std::string> clauses;
    std::string clause;
    for (std::size_t i = 0; i < text.size();) {
        bool end = false;
        for (const std::string_view mark : {"。", "：", "，"}) {
            if (text.compare(i, mark.size(), mark) == 0) {
                end = true;
                i += mark.size();
                break;
            }
        }
        if (!end) {
            clause += text[i++];
            continue;
        }
        if (!clause.empty())
            clauses.push_back(clause);
        clause.clear();
    }
    if (!clause.empty())
        clauses.push_back(clause);
    return clauses;
}

const nlohmann::ordered_json& words(int house) {
    return contentTable(std::string(kContentPrefix) + std::string(kHouseTable[house - 1].wordModule));
}

// What spelling the last card of house 1 by drags, twice, showed.
struct Spelling {
    bool slotsFilled = true;
    int passesAfterOne = 0;
    bool learntAfterOne = false;
    bool learntAfterTwo = false;
    bool testOpenBefore = false;
    bool testOpenAfter = false;
};

}  // namespace

class ParentRead : public SpellFixture {
protected:
    void SetUp() override {
        // Links open into the device's record, never a real browser.
        auto device = std::make_unique<engine::Device>();
        device->setHeadless(true);
        engine::Device::install(std::move(device));
        SpellFixture::SetUp();
    }
    void TearDown() override {
        SpellFixture::TearDown();
        engine::Device::reset();
    }

    // The last card of house 1 still to learn, spelt by drags twice on the study panel, and the
    // panel left to go on.
    const Spelling& spellTheLastCard() {
        if (spelling_)
            return *spelling_;
        Spelling& s = spelling_.emplace();
        auto* panel = makePanel(1);
        learnAllBut(1, 15);
        startAt(panel, 15);
        spellByDrags(panel);
        for (const auto& slot : panel->getSlots())
            s.slotsFilled = s.slotsFilled && slot.on;
        s.passesAfterOne = panel->getLearnWordNum();
        s.learntAfterOne = player().isCardLearnt(1, 15);
        s.testOpenBefore = player().isTestOpen(1);
        advance(1.5f);
        spellByDrags(panel);
        s.learntAfterTwo = player().isCardLearnt(1, 15);
        // The celebration closed, the card taken into the book: the panel goes on.
        if (closeCelebration()) {
            advance(1.2f);
            tap(900, 700);
            advance(1.55f);
        }
        s.testOpenAfter = player().isTestOpen(1);
        return s;
    }
    std::optional<Spelling> spelling_;

    // Each clause the introduction may hold, with what the game does that bears it out.
    std::vector<std::pair<std::string, std::function<void()>>> claims() {
        return {
            {"《小熊单词屋》是给三到八岁孩子的英语启蒙游戏",
             [] {
                 // The name and the ages are the maker's word; the cards are English words.
                 for (int h = 1; h <= kHouseCount; ++h)
                     for (const auto& row : words(h)) {
                         const std::string word = row.value("word", "");
                         EXPECT_FALSE(word.empty()) << h;
                         EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](char c) {
                             return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '-';
                         })) << word;
                     }
             }},
            {"跟着白熊走进十三座小屋",
             [] {
                 // Thirteen houses on the map, each with its door spot where the bear stops.
                 std::set<int> houses;
                 std::set<std::pair<int, int>> doors;
                 const auto& map = contentTable("pimberly.config.mapConfig");
                 for (const auto& row : map)
                     if (row.value("btn", 0) == 2)
                         doors.emplace(row.value("posx", 0), row.value("posy", 0));
                 for (const auto& row : map)
                     if (row.value("btn", 0) == 1) {
                         houses.insert(row.value("num", 0));
                         EXPECT_TRUE(doors.contains({row.value("wposx", 0), row.value("wposy", 0)}))
                             << row.value("num", 0);
                     }
                 EXPECT_EQ(kHouseTable.size(), 13u);
                 EXPECT_EQ(houses.size(), 13u);
                 EXPECT_EQ(*houses.begin(), 1);
                 EXPECT_EQ(*houses.rbegin(), 13);
             }},
            {"听单词、看图片",
             [] {
                 // Every card has its word's sound and its picture among the game's resources.
                 namespace fs = std::filesystem;
                 for (int h = 1; h <= kHouseCount; ++h)
                     for (int c = 1; c <= kCardsPerHouse; ++c) {
                         const std::string word = words(h).at(c - 1).value("word", "");
                         EXPECT_TRUE(fs::exists(fs::path(PIM_RES_DIR) / AssetNames::wordSound(word))) << word;
                         EXPECT_TRUE(fs::exists(fs::path(PIM_RES_DIR) / AssetNames::cardImage(h, c)))
                             << h << c;
                     }
             }},
            {"把字母拖回原位",
             [this] {
                 // Dragged home, the letters fill their slots and the pass is spelt.
                 const Spelling& s = spellTheLastCard();
                 EXPECT_TRUE(s.slotsFilled);
                 EXPECT_EQ(s.passesAfterOne, 1);
             }},
            {"拼完两遍就收获一张单词卡",
             [this] {
                 const Spelling& s = spellTheLastCard();
                 EXPECT_FALSE(s.learntAfterOne) << "once is not enough";
                 EXPECT_TRUE(s.learntAfterTwo) << "twice wins the card";
             }},
            {"学完一座小屋可以做看图测验",
             [this] {
                 const Spelling& s = spellTheLastCard();
                 EXPECT_FALSE(s.testOpenBefore) << "a card was still to learn";
                 EXPECT_TRUE(s.testOpenAfter) << "the house is learnt";
             }},
            {"结果会显示答对的题数和所用的时间",
             [this] {
                 auto* result =
                     runScene()->addChild(std::make_unique<pim::Dialog>(pim::Dialog::Config{.num = 6,
                                                                                            .mark = 3,
                                                                                            .callback = {},
                                                                                            .rnums = 12,
                                                                                            .wnums = 3,
                                                                                            .tnums = 125,
                                                                                            .color = {}}));
                 ASSERT_NE(result->getRightNum(), nullptr);
                 EXPECT_EQ(result->getRightNum()->getNums(), 12);
                 EXPECT_EQ(result->getMinutesNum()->getNums(), 2);
                 EXPECT_EQ(result->getSecondsNum()->getNums(), 5);
             }},
            {"标题页每天会自动弹出一次本工作室其他应用的推荐",
             [] {
                 // The title shows the overlay when the day it last did is not today.
                 const engine::LocalDate today{2026, 5, 12, 9, 30, 0, 3, 132, false};
                 engine::LocalDate earlier = today;
                 earlier.hour = 7;
                 EXPECT_FALSE(pim::MainScenes::isNewDay(earlier.toJson(), today)) << "once a day";
                 engine::LocalDate yesterday = today;
                 yesterday.day = 11;
                 EXPECT_TRUE(pim::MainScenes::isNewDay(yesterday.toJson(), today)) << "every day";
             }},
            {"点击后在浏览器中打开",
             [] {
                 core::G().HTTP_SERVER_PATH = "127.0.0.1";
                 core::G().HTTP_SERVER_PORT = 8080;
                 const std::string url = pim::OtherAppsPage::open(1, "0", "linux");
                 EXPECT_EQ(engine::Device::instance().openedURLs(), std::vector<std::string>{url});
             }},
            {"玩满10、20或30分钟（在设置中选择）时",
             [] {
                 for (int choice = 1; choice <= 3; ++choice)
                     EXPECT_EQ(pim::PimTimeManager::minutesOf(choice), 10 * choice);
             }},
            {"游戏会提醒孩子休息",
             [] {
                 EXPECT_NE(pim::RemindDialog::reminderText(10).find("休息"), std::string::npos)
                     << pim::RemindDialog::reminderText(10);
             }},
        };
    }
};

TEST_F(ParentRead, SeventeenRowsFromIntroductionHeaderToContactBlock) {
    const auto& page = contentTable("pimberly.config.parentRead");
    ASSERT_TRUE(page.is_array());
    ASSERT_EQ(page.size(), 17u);
    std::vector<int> ids{100, 101, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 300, 301};
    for (size_t i = 0; i < page.size(); ++i) {
        EXPECT_EQ(page[i].value("id", 0), ids[i]);
        EXPECT_FALSE(page[i].value("text", "").empty()) << ids[i];
    }
    for (int i : {4, 6, 8, 10, 12, 14}) {  // attributions begin with a long dash
        EXPECT_TRUE(page[i].value("text", "").starts_with("——")) << ids[i];
    }
}

// Every clause of the introduction is one the game bears out, checked against what it does; a
// clause with no such check is a claim nobody has checked.
TEST_F(ParentRead, TheIntroductionSaysWhatTheGameDoes) {
    const auto clauses = clausesOf(contentTable("pimberly.config.parentRead").at(1).value("text", ""));
    const auto checks = claims();
    std::set<std::string> said;
    for (const auto& clause : clauses) {
        said.insert(clause);
        const auto check =
            std::find_if(checks.begin(), checks.end(), [&](const auto& c) { return c.first == clause; });
        if (check == checks.end()) {
            ADD_FAILURE() << "the introduction claims what no check bears out: " << clause;
            continue;
        }
        SCOPED_TRACE(clause);
        check->second();
    }
    for (const auto& [clause, check] : checks)
        EXPECT_TRUE(said.contains(clause)) << "a checked claim the introduction no longer makes: " << clause;
}
