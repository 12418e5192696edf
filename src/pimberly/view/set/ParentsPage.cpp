/*
 * Turns a fixed table of steps and a JSON table of texts into one tall scrolling item. The steps
 * give each entry's style and its distance from the entry below; layout sums them into heights,
 * itemHeight takes the total from the last one, and create joins the heights with the texts by
 * entry number. Because the heights never depend on the texts, a longer text does not push its
 * neighbours away.
 */
#include "pimberly/view/set/ParentsPage.h"

#include "engine/base/Log.h"
#include "engine/scene/Label.h"

namespace pim {

namespace {

using Style = ParentsPage::Style;

// One row of the layout. The order of the rows matters: heights add up in this order, and
// itemHeight relies on entry 1 being last.
struct Step {
    int index;
    Style style;
    float above;  // height over the entry laid out before it
};

// Bottom up: entry 17 at 0, entry 16 at 360, then each over the one below it.
constexpr Step kSteps[] = {
    {17, Style::Text, 0},         {16, Style::Header, 360},     {15, Style::Attribution, 30},
    {14, Style::Text, 30},        {13, Style::Attribution, 70}, {12, Style::Text, 30},
    {11, Style::Attribution, 90}, {10, Style::Text, 30},        {9, Style::Attribution, 90},
    {8, Style::Text, 30},         {7, Style::Attribution, 70},  {6, Style::Text, 28},
    {5, Style::Attribution, 90},  {4, Style::Text, 28},         {3, Style::Header, 103},
    {2, Style::Text, 30},         {1, Style::Header, 210},
};
constexpr float kAndroidExtra = 30;

// The anchors decide what an entry's height means. A header hangs down from it (top left anchor,
// text at the top of its box), while text and attributions stand on it and grow upwards.
std::unique_ptr<engine::Label> makeLabel(const std::string& text, Style style) {
    switch (style) {
        case Style::Header: {
            auto l = engine::Label::create(text, "", 26, {800, 501}, engine::TextHAlignment::LEFT,
                                           engine::TextVAlignment::TOP);
            l->setColor({10, 158, 195});
            l->setAnchorPoint({0, 1});
            return l;
        }
        case Style::Text: {
            auto l = engine::Label::create(text, "", 18);
            l->setColor({84, 61, 20});
            l->setAnchorPoint({0, 0});
            return l;
        }
        case Style::Attribution: {
            auto l = engine::Label::create(text, "", 18);
            l->setColor({5, 129, 140});
            l->setAnchorPoint({0, 0});
            return l;
        }
    }
    // Reached only with a value outside the enum, since each style returns above.
    return nullptr;
}

float xOf(Style style) {
    switch (style) {
        case Style::Header:
            return 70;
        case Style::Text:
            return 80;
        case Style::Attribution:
            return 140;
    }
    return 0;
}

}  // namespace

std::vector<ParentsPage::Entry> ParentsPage::layout(bool android) {
    std::vector<Entry> out;
    float y = 0;
    for (const auto& s : kSteps) {
        // Running sum: 17 at 0, 16 at 360, 15 at 360 + 30 = 390, 14 at 420, and so on up to entry
        // 1 at 1109 + 210 = 1319, or 1349 on Android.
        y = (s.index == 16) ? s.above : y + s.above;
        if (s.index == 1 && android)
            y += kAndroidExtra;
        out.push_back({s.index, s.style, y});
    }
    return out;
}

float ParentsPage::itemHeight(bool android) {
    // The last element is entry 1, the highest: 1319 + 10 = 1329, or 1359 on Android.
    return layout(android).back().y + 10;
}

std::unique_ptr<engine::ListView> ParentsPage::create(const engine::Json& table, bool android) {
    // A wrong count is only logged; the page is still built from whatever entries can be used. A
    // table that is not an array is reported as 0.
    if (!table.is_array() || table.size() != kEntryCount)
        engine::logError("ParentsPage: the parents' page table should hold 17 entries; it holds " +
                         std::to_string(table.is_array() ? table.size() : 0));

    auto list = engine::ListView::create();
    list->setDirection(engine::ScrollView::Direction::VERTICAL);
    list->setContentSize(kViewSize);

    auto item = engine::Node::create();
    item->setContentSize({kItemWidth, itemHeight(android)});
    for (const auto& e : layout(android)) {
        // Entries count from 1 and the table from 0, so entry 17 reads element 16. An entry
        // without a usable text is skipped and leaves a gap, as the others keep their heights.
        const size_t at = static_cast<size_t>(e.index - 1);
        if (!table.is_array() || at >= table.size() || !table[at].contains("text") ||
            !table[at]["text"].is_string())
            continue;
        auto* label = item->addChild(makeLabel(table[at]["text"].get<std::string>(), e.style));
        label->setPosition(xOf(e.style), e.y);
    }
    list->pushBackCustomItem(std::move(item));
    // The item is far taller than the 420 of the view, so the list is put at its top, where entry
    // 1 lies.
    list->jumpToTop();
    return list;
}

}  // namespace pim
