/*
 * Checks how a label measures, wraps, aligns and rasterises text, with expected sizes measured at
 * run time rather than stored. Label::measureTextWidth gives the width of a sample, the test makes
 * a box from it, and the lines, content size or texture of the new label are compared with it. The
 * last test draws through the fixture's scene and counts pixels instead. Where a test swaps the
 * renderer or the log sink, the order of its steps matters.
 */
#include "engine/scene/Label.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "tests/engine/scene_widgets/SceneFixture.h"

namespace engine {
namespace {

using LabelTest = test::SceneFixture;

// Joins the lines with nothing between them, so a result equal to the source shows that wrapping
// lost and repeated nothing. This suits text broken between characters; a space dropped at a break
// would not come back.
std::string joined(const Label& l) {
    std::string s;
    for (const auto& line : l.getLines())
        s += line.text;
    return s;
}

TEST_F(LabelTest, MeasuresTextWidth) {
    const float a = Label::measureTextWidth("a", "", 24);
    const float ab = Label::measureTextWidth("ab", "", 24);
    const float han = Label::measureTextWidth("字", "", 30);
    EXPECT_GT(a, 0);
    EXPECT_GT(ab, a);
    EXPECT_EQ(Label::measureTextWidth("", "", 24), 0);
    // A CJK character is about as wide as the font size.
    EXPECT_NEAR(han, 30, 4);
    EXPECT_GT(Label::measureTextWidth("abc", "", 48), Label::measureTextWidth("abc", "", 24));
}

TEST_F(LabelTest, ChineseWrapsByCharacterInABox) {
    const std::string text = "我们一起学习英语单词吧";  // 11 characters
    const float charW = Label::measureTextWidth("我", "", 30);
    // Height 0 leaves the height to the text. The spare unit of width absorbs rounding: three
    // characters fit, a fourth would need about 30 units more.
    auto l = Label::create(text, "", 30, {charW * 3 + 1, 0});
    ASSERT_EQ(l->getLines().size(), 4u);  // 3 + 3 + 3 + 2
    for (const auto& line : l->getLines())
        EXPECT_LE(line.width, charW * 3 + 1);
    EXPECT_EQ(joined(*l), text);
    EXPECT_FLOAT_EQ(l->getContentSize().width, charW * 3 + 1);
    EXPECT_FLOAT_EQ(l->getContentSize().height, 4 * l->getLineHeight());
}

TEST_F(LabelTest, ClosingPunctuationNeverStartsALine) {
    // Two characters fill the box, so the comma after 学习 would fall at the start of the second
    // line if breaks went by width alone.
    const float two = Label::measureTextWidth("学习", "", 30) + 1;
    for (const std::string text : {"学习，英语。单词！", "学习,英语.单词!"}) {
        auto l = Label::create(text, "", 30, {two, 0});
        EXPECT_EQ(joined(*l), text);
        for (const auto& line : l->getLines()) {
            ASSERT_FALSE(line.text.empty());
            // rfind from position 0 can match nowhere but at the start. The full-width marks take
            // several bytes in UTF-8, so front() serves for the ASCII ones alone.
            EXPECT_NE(line.text.rfind("，", 0), 0u) << line.text;
            EXPECT_NE(line.text.rfind("。", 0), 0u) << line.text;
            EXPECT_NE(line.text.front(), ',');
            EXPECT_NE(line.text.front(), '.');
        }
    }
}

TEST_F(LabelTest, LatinWrapsByWordAndCutsLongWords) {
    const float box = Label::measureTextWidth("hello world", "", 24) + 1;
    auto l = Label::create("hello world again", "", 24, {box, 0});
    ASSERT_EQ(l->getLines().size(), 2u);
    EXPECT_EQ(l->getLines()[0].text, "hello world");
    // The space at the break belongs to neither line.
    EXPECT_EQ(l->getLines()[1].text, "again");

    const float narrow = Label::measureTextWidth("abcd", "", 24);
    auto cut = Label::create("abcdefghij", "", 24, {narrow, 0});
    EXPECT_GE(cut->getLines().size(), 3u);
    for (const auto& line : cut->getLines())
        EXPECT_LE(line.width, narrow);
    EXPECT_EQ(joined(*cut), "abcdefghij");
}

TEST_F(LabelTest, LineBreaksAndFitToText) {
    auto l = Label::create("one\ntwo\n\nfour");
    ASSERT_EQ(l->getLines().size(), 4u);
    // The two newlines in a row leave an empty third line, which still takes a full line height.
    EXPECT_EQ(l->getLines()[2].text, "");
    EXPECT_FLOAT_EQ(l->getContentSize().height, 4 * l->getLineHeight());
    EXPECT_FLOAT_EQ(l->getContentSize().width, std::ceil(Label::measureTextWidth("four", "", 24)));
    EXPECT_FLOAT_EQ(l->getSystemFontSize(), 24);
    EXPECT_EQ(l->getColor(), Color3B::white());

    auto empty = Label::create();
    EXPECT_EQ(empty->getContentSize(), Size());
    EXPECT_EQ(empty->getTexture(), nullptr);
}

TEST_F(LabelTest, AlignmentOffsetsInABox) {
    const float w = Label::measureTextWidth("Hi", "", 24);
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float x;
        bool yCentre, yBottom;
    };
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 0, false, false},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, std::floor((300 - w) / 2), true, false},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 300 - w, false, true},
    };
    for (const auto& c : cases) {
        auto l = Label::create("Hi", "", 24, {300, 200}, c.h, c.v);
        ASSERT_EQ(l->getLines().size(), 1u);
        const LabelLine& line = l->getLines()[0];
        const float lh = l->getLineHeight();
        const float y = c.yBottom ? 200 - lh : c.yCentre ? std::floor((200 - lh) / 2) : 0;
        EXPECT_FLOAT_EQ(line.x, c.x) << static_cast<int>(c.h);
        EXPECT_FLOAT_EQ(line.y, y) << static_cast<int>(c.v);
        EXPECT_EQ(l->getContentSize(), Size(300, 200));
    }
}

TEST_F(LabelTest, RedrawsOnlyWhenTheTextChanges) {
    auto l = Label::create("abc");
    auto first = l->getTexture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(l->getTexture(), first);
    // None of these three calls alters the glyphs, as the text set is the same as before, so the
    // texture must be kept.
    l->setColor({255, 0, 0});
    l->setString("abc");
    l->setPosition({10, 10});
    EXPECT_EQ(l->getTexture(), first);
    l->setString("abcd");
    auto second = l->getTexture();
    EXPECT_NE(second, first);
    l->setSystemFontSize(30);
    EXPECT_NE(l->getTexture(), second);
}

TEST_F(LabelTest, DrawsAtThePixelDensityOfTheScreen) {
    Size design;
    int w1 = 0;
    {
        auto probe = Label::create("Hello 你好", "", 24);
        design = probe->getContentSize();
        w1 = probe->getTexture()->width();
    }                                                          // textures go before their renderer
    Renderer::install(Renderer::createOffscreen(2048, 1536));  // two pixels per unit
    auto l = Label::create("Hello 你好", "", 24);
    auto sharp = l->getTexture();
    // The layout stays in design units; the density shows in the texture alone. Glyphs rasterised
    // at twice the size need not be exactly twice as wide, hence the tolerance of 2 pixels.
    EXPECT_EQ(l->getContentSize(), design);
    EXPECT_NEAR(sharp->width(), 2 * w1, 2);
    EXPECT_NEAR(sharp->height(), 2 * design.height, 2);
}

TEST_F(LabelTest, UnknownFontFallsBackToTheDefaultWithOneLogLine) {
    std::vector<std::string> lines;
    auto old = setLogSink([&](LogLevel, std::string_view s) { lines.emplace_back(s); });
    auto l = Label::create("abc", "Microsoft Yahei", 24);
    auto again = Label::create("abc", "Microsoft Yahei", 24);
    auto missing = Label::create("abc", "fonts/none.ttf", 24);
    // The sink captures the local vector by reference, so it must be replaced before the vector
    // goes out of scope.
    setLogSink(old);
    EXPECT_FLOAT_EQ(l->getContentSize().width, Label::create("abc")->getContentSize().width);
    EXPECT_GT(missing->getContentSize().width, 0);
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& s) { return s.find("Microsoft Yahei") != std::string::npos; }),
        1);
}

TEST_F(LabelTest, DrawsTintedGlyphsInsideItsBox) {
    auto* l = scene->addChild(Label::create("HH", "", 40));
    l->setAnchorPoint({0, 0});
    l->setPosition({100, 100});
    l->setColor({0, 255, 0});
    const Size s = l->getContentSize();
    const auto px = renderFrame();
    int lit = 0, outside = 0;
    // The scan goes 10 pixels beyond the box at the left and top and about 20 at the right and
    // bottom, to catch glyph pixels that spill over. Counting any non-black pixel as outside
    // relies on a black frame.
    for (int y = 90; y < 110 + s.height + 10; ++y) {
        for (int x = 90; x < 110 + s.width + 10; ++x) {
            const Color4B c = test::SceneFixture::pixelAt(px, x, y);
            const bool inBox = x >= 100 && x < 100 + s.width && y >= 100 && y < 100 + s.height;
            if (c.g > 128 && c.r < 64 && c.b < 64 && inBox)
                ++lit;
            if (!inBox && (c.r || c.g || c.b))
                ++outside;
        }
    }
    EXPECT_GT(lit, 50);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace engine
