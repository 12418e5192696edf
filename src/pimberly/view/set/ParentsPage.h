#pragma once
// Page 1 of the settings: the parents' page, a vertical list holding one item 900 wide with the
// 17 entries of the parents' page table, laid out from the bottom up at fixed heights in three
// styles (header, text, attribution). The extra 30 on Android lies between the introduction and
// the first header.
//
//   auto page = ParentsPage::create(contentTable("pimberly.config.parentRead"), isAndroid);
//   panel->addChild(std::move(page));
#include <memory>
#include <vector>

#include "engine/data/Json.h"
#include "engine/ui/ListView.h"

namespace pim {

class ParentsPage {
public:
    enum class Style { Header, Text, Attribution };
    struct Entry {
        int index;  // position in the table, 1..17
        Style style;
        float y;  // anchor height in the item
    };
    static constexpr int kEntryCount = 17;
    static constexpr float kItemWidth = 900;
    static constexpr engine::Size kViewSize{819, 420};

    // Entries 17 down to 1, bottom up, with their heights.
    [[nodiscard]] static std::vector<Entry> layout(bool android);
    // The item's height: 10 above the anchor of entry 1.
    [[nodiscard]] static float itemHeight(bool android);
    // The list with its item; the texts are the table's "text" fields (a missing one is left out).
    [[nodiscard]] static std::unique_ptr<engine::ListView> create(const engine::Json& table, bool android);
};

}  // namespace pim
