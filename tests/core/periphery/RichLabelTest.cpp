// The rich label: reading both input forms, measuring in units, wrapping across pieces, and what
// it draws for plain, clickable and image pieces.
#include "core/view/RichLabel.h"

#include <gtest/gtest.h>

#include "PeripheryFixture.h"
#include "core/view/RichMarkup.h"
#include "core/view/testRichLabel.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace {

using core::RichLabel;
using engine::Json;

// The running scene owns the labels that the tests add, so the pointers used here are plain ones
// and hold only while their label stays on the scene.
class RichLabelTest : public PeripheryFixture {
protected:
    void SetUp() override {
        PeripheryFixture::SetUp();
        scene = runScene();
    }
    // Moves the JSON into a new label and gives the label to the scene. Rows run downwards from
    // its position, which is why it is set high up, at y 700.
    RichLabel* show(Json param, bool labelNode = false) {
        auto* label = scene->addChild(std::make_unique<RichLabel>(std::move(param), false, labelNode));
        label->setPosition(20, 700);
        return label;
    }
    static std::string repeat(const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    }
    // Expects the form of a render record, a list of three numbers such as [255, 0, 0], not the
    // hex string of the input. A record without a colour counts as white.
    static engine::Color3B colourOf(const Json& piece) {
        if (!piece.contains("color"))
            return engine::Color3B::white();
        const Json& c = piece["color"];
        return {c[0].get<std::uint8_t>(), c[1].get<std::uint8_t>(), c[2].get<std::uint8_t>()};
    }

    engine::Scene* scene = nullptr;
};

TEST_F(RichLabelTest, TwelveCharactersInANarrowRowGiveTwelveRows) {
    const Json pieces = Json::array({{{"color", "0FFFFF"}, {"text", repeat("哈", 12)}}});
    // One character takes about 3 units, and a row this narrow has no room for the 6 or so that
    // two would need. So the text breaks after every character.
    auto* label = show({{"str", engine::encodeJson(pieces)}, {"fontSize", 30}, {"rowWidth", 60}});
    EXPECT_NEAR(label->accountTextLen("哈", 30), 3, 0.3) << "a character as wide as the size is 3 units";
    const auto& renders = label->getRenderPieces();
    ASSERT_EQ(renders.size(), 12u);
    // The row table has one entry for each row and is keyed from 1, unlike the render pieces,
    // which are indexed from 0.
    EXPECT_EQ(label->getPtab().size(), 12u);
    EXPECT_EQ(label->getNumLabel(), 12);
    std::vector<engine::Node*> drawn = label->getChildren();
    ASSERT_EQ(drawn.size(), 12u);
    const float rowHeight = drawn[0]->getContentSize().height;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        // Row, index and tag all count from 1. Index is the unit at which a piece starts, so a
        // piece that opens its row has index 1.
        EXPECT_EQ(renders[i]["row"], i + 1);
        EXPECT_EQ(renders[i]["index"], 1);
        EXPECT_EQ(renders[i]["tag"], i + 1);
        EXPECT_EQ(renders[i]["text"], "哈");
        // The pairs of "0FFFFF" are read as hex: 0F is 15 and FF is 255.
        EXPECT_EQ(drawn[i]->getColor(), (engine::Color3B{15, 255, 255}));
        EXPECT_FLOAT_EQ(drawn[i]->getPositionX(), 0);
        EXPECT_FLOAT_EQ(drawn[i]->getPositionY(), -i * (rowHeight - 4))
            << "each row 4 points into the one above";
    }
    // The real height runs from the first row to the last and leaves out the last row's own
    // height: twelve rows are eleven steps apart, and a single row gives 0.
    EXPECT_FLOAT_EQ(label->getRealHeight(), 11 * (rowHeight - 4));
    // The content size does not grow with the text, so whoever places something below a label has
    // to go by its real height.
    EXPECT_EQ(label->getContentSize(), engine::Size(1, 1));
    // Twelve characters of about 3 units each make 36. The tolerance allows a quarter of a unit
    // per character for the font's own widths.
    EXPECT_NEAR(label->getStrNum(), 36, 3);
}

TEST_F(RichLabelTest, MarkupPieceIsClickableAndHandsItsRecordToTheListener) {
    auto* label = show({{"str", "[color=FF0000 type=2]去看看[/color]"}, {"fontSize", 24}});
    std::vector<Json> clicked;
    // The listener writes to a local vector by reference while the label lives on in the scene, so
    // no tap may reach it once this body has returned.
    label->setClickEventListener([&](engine::Button* b, const Json& piece) {
        EXPECT_NE(b, nullptr);
        clicked.push_back(piece);
    });
    ASSERT_EQ(label->getRenderPieces().size(), 1u);
    auto* button = dynamic_cast<engine::Button*>(label->getChildren().at(0));
    ASSERT_NE(button, nullptr);
    // The touch is passed on as well as handled, so nodes beneath the text can still react to it.
    EXPECT_FALSE(button->isSwallowTouches());
    auto* text = dynamic_cast<engine::Label*>(button->getChildByName("richText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "去看看");
    EXPECT_EQ(text->getColor(), (engine::Color3B{255, 0, 0}));
    // Width floor((24 + 2) / 3) = 8 points a unit; the record's height is the font size, the
    // button is as tall as the drawn text, so that its underline runs beneath the letters.
    const auto& r = label->getRenderPieces()[0];
    // Breadth is kept in units and turned into points here: a breadth of 9, say, would give a
    // button 72 points wide.
    EXPECT_FLOAT_EQ(button->getContentSize().width, 8 * r["breadth"].get<float>());
    EXPECT_EQ(r["height"], 24);
    EXPECT_FLOAT_EQ(button->getContentSize().height, text->getContentSize().height);
    EXPECT_GT(button->getContentSize().height, 24);

    // The tap takes scene coordinates, so a point inside the button, 4 across and 12 up, is
    // converted first.
    tap(button->convertToWorldSpace({4, 12}));
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0]["type"], 2);
    // The markup gave no number, so the piece gets the position of its opening tag, here the
    // first. The colour arrives as the parsed list, not as the text FF0000.
    EXPECT_EQ(clicked[0]["number"], 1);
    EXPECT_EQ(clicked[0]["row"], 1);
    EXPECT_EQ(clicked[0]["index"], 1);
    EXPECT_EQ(clicked[0]["text"], "去看看");
    EXPECT_EQ(clicked[0]["color"], Json::array({255, 0, 0}));
    EXPECT_FLOAT_EQ(label->getRealHeight(), 0) << "one row";
}

TEST_F(RichLabelTest, InputFormsAndTheirPieces) {
    struct Case {
        const char* name;
        std::string str;
        std::vector<std::string> texts;  // render pieces
        bool clickable;
        engine::Color3B colour;
    };
    // Markup pieces are clickable even when the tag names no type, as in "markup black", while
    // JSON pieces need a type of their own. The black cases make sure that a colour of all zeros
    // is not taken for a missing one. Where no piece is expected, the colour in the table is never
    // compared.
    const Case cases[] = {
        {"plain text, not JSON", "你好 world", {"你好 world"}, false, {255, 255, 255}},
        {"a JSON number", "42", {"42"}, false, {255, 255, 255}},
        {"an empty JSON array", "[]", {}, false, {}},
        {"a JSON object of pieces lays out nothing", R"({"a":{"text":"x"}})", {}, false, {}},
        {"an array of numbers is markup with a tag without =", "[1,2]", {}, false, {}},
        {"JSON black", R"([{"text":"黑","color":"000000"}])", {"黑"}, false, {0, 0, 0}},
        {"markup black", "[color=000000]黑[/color]", {"黑"}, true, {0, 0, 0}},
        {"JSON clickable", R"([{"text":"点","type":1,"color":"00ff7f"}])", {"点"}, true, {0, 255, 127}},
        {"bracket groups without =", "[a][b]", {}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = show({{"str", c.str}});
        const auto& renders = label->getRenderPieces();
        // This has to stop the test on a mismatch, because the loop below uses the same index for
        // both lists.
        ASSERT_EQ(renders.size(), c.texts.size());
        for (std::size_t i = 0; i < renders.size(); ++i) {
            EXPECT_EQ(renders[i]["text"], c.texts[i]);
            // What counts is that the record has a type at all, not its value: a type of 0 still
            // makes a piece clickable.
            EXPECT_EQ(renders[i].contains("type"), c.clickable);
            EXPECT_EQ(colourOf(renders[i]), c.colour);
            EXPECT_EQ(renders[i]["size"], 14);
            EXPECT_EQ(renders[i]["font"], "Microsoft Yahei");
        }
        // The count covers plain text labels and leaves clickable pieces out, so it is 0 in the
        // clickable cases.
        EXPECT_EQ(label->getNumLabel(), c.clickable ? 0 : static_cast<int>(c.texts.size()));
        label->removeFromParent();
    }
    // With no parameters at all, the label fills in its defaults, among them a stand-by text in
    // place of the missing string.
    auto* fallback = show(Json::object());
    EXPECT_EQ(fallback->getParam()["str"], "传入的字符串为nil");
    EXPECT_EQ(fallback->getParam()["rowWidth"], 280);
    EXPECT_EQ(fallback->getParam()["rowSpace"], -4);
}

TEST_F(RichLabelTest, MarkupAttributesNumbersAndStrayText) {
    // This label is never put on the scene. It serves to call the parser and to supply the
    // parameters that the parser takes along.
    RichLabel reader(Json{{"str", ""}});
    const auto pieces = reader.parseString1(
        "[color=FF0000 number=7 weight=1.5 bad=1.2.3 flag tag=abc x=1=2]甲[/color]"
        "[u]skipped[/u] between [color=00FF00]乙[/color][b=1]丙",
        reader.getParam());
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0]["text"], "甲");
    // A number given in the tag wins over the tag's position, which would be 1 here.
    EXPECT_EQ(pieces[0]["number"], 7);
    EXPECT_EQ(pieces[0]["weight"], 1.5);
    // Values fall into three groups: 7 and 1.5 become numbers, abc stays text, and 1.2.3, made of
    // digits but not a number, is left out.
    EXPECT_FALSE(pieces[0].contains("bad")) << "two dots is no number";
    EXPECT_FALSE(pieces[0].contains("flag"));
    EXPECT_EQ(pieces[0]["tag"], "abc");
    EXPECT_EQ(pieces[0]["x"], 1) << "what follows a second = is dropped";
    // Markup without a type gets type 0, and that is what makes it clickable.
    EXPECT_EQ(pieces[0]["type"], 0);
    EXPECT_EQ(pieces[1]["text"], "乙") << "text between pieces belongs to none";
    // The [u] group has no = and yields no piece, yet it counts as the second opening tag. Closing
    // tags do not count, so this piece is number 3.
    EXPECT_EQ(pieces[1]["number"], 3) << "the third opening tag";
    EXPECT_EQ(pieces[1]["color"], Json::array({0, 255, 0}));
    EXPECT_EQ(pieces[2]["text"], "丙") << "no closing tag: the text runs on to the end";
    EXPECT_EQ(pieces[2]["b"], 1);
}

TEST_F(RichLabelTest, MarkupNumbersTooLongForAWholeNumberAreReadOrDropped) {
    RichLabel reader(Json{{"str", ""}});
    // A double ends near 1.8e308, so 400 digits fit no number type. The twenty nines of "number"
    // are too many for 64 bits, which end near 1.8e19, but a double takes them, rounded to 1e20.
    const std::string huge(400, '9');
    std::vector<Json> pieces;
    // Standard conversions such as std::stod throw when a value is out of range, and text typed
    // into a tag must not end the program that way.
    ASSERT_NO_THROW(pieces = reader.parseString1("[color=FF0000 number=99999999999999999999 big=" + huge +
                                                     " real=" + huge + ".5]甲[/color]",
                                                 reader.getParam()));
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_DOUBLE_EQ(pieces[0]["number"].get<double>(), 1e20);
    EXPECT_FALSE(pieces[0].contains("big")) << "beyond any number: left unset";
    EXPECT_FALSE(pieces[0].contains("real"));
    EXPECT_EQ(pieces[0]["text"], "甲");
}

TEST_F(RichLabelTest, UnclosedBracketsAndOpenTagsReadInOnePass) {
    // A reader that looked for the closing bracket afresh from every opening one would take about
    // 128000 * 128000 / 2, or 8 billion, steps. The test sets no time limit, so such a reader
    // would show as a very long run.
    const std::string brackets(128000, '[');
    auto pieces = core::RichMarkup::read(brackets);
    ASSERT_EQ(pieces.size(), 1u) << "no bracket group: one plain piece";
    EXPECT_EQ(pieces[0].first["text"], brackets);
    EXPECT_FALSE(pieces[0].first.contains("type"));

    // A group holding a group of its own still closes at its own bracket.
    pieces = core::RichMarkup::read(brackets + "[color=FF0000 note=[a]]甲[/color]" + brackets);
    ASSERT_EQ(pieces.size(), 1u);
    // The text ends at its closing tag, so the run of brackets after it is not part of the piece.
    EXPECT_EQ(pieces[0].first["text"], "甲");
    EXPECT_EQ(pieces[0].first["note"], "[a]");
    // The second member is the position of the opening tag. The 128000 loose brackets before it
    // are not tags and do not move the count.
    EXPECT_EQ(pieces[0].second, 1);

    // Tags never closed: each piece's text runs on to the next tag.
    pieces = core::RichMarkup::read(repeat("[a=1]x", 20000) + "[b=2]y[/b]");
    ASSERT_EQ(pieces.size(), 20001u);
    EXPECT_EQ(pieces[0].first["text"], "x");
    EXPECT_EQ(pieces[19999].first["text"], "x");
    // Positions count from 1 and the vector from 0, so the piece at 19999 is tag 20000.
    EXPECT_EQ(pieces[19999].second, 20000);
    EXPECT_EQ(pieces[20000].first["text"], "y");
    EXPECT_EQ(pieces[20000].first["b"], 2);
}

TEST_F(RichLabelTest, ARecordWhoseColourIsNoListOfNumbersDrawsWhite) {
    RichLabel label(Json{{"str", ""}});
    // A hand-made record in the form the layout produces, with a colour list of the right length
    // but the wrong contents. Reading a string as a number makes the JSON library throw, so the
    // kind of each entry has to be checked before it is read.
    Json record{{"text", "甲"}, {"size", 14}, {"color", Json::array({"a", "b", "c"})}};
    engine::Node* made = nullptr;
    ASSERT_NO_THROW(made = label.creatViewObj(record));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getColor(), engine::Color3B::white());
}

TEST_F(RichLabelTest, ARowWiderThanAnyScreenHoldsTheWholeText) {
    // Divided into units, this width is far beyond the range of int, and C++ leaves such a
    // conversion undefined. The number of units in a row therefore has to be limited before it
    // becomes a whole number.
    auto* label = show({{"str", "abc"}, {"rowWidth", 1e30}});
    ASSERT_EQ(label->getPtab().size(), 1u);
    EXPECT_EQ(label->getPtab().at(1), "abc");
}

TEST_F(RichLabelTest, PiecesShareARowUntilItIsFull) {
    // Size 14: 6 points a unit, 280 / 6 = 46 units a row.
    auto* label =
        show({{"str", engine::encodeJson(Json::array({{{"text", "ab"}}, {{"text", "cd"}, {"type", 1}}}))}});
    const auto& r = label->getRenderPieces();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1]["row"], 1);
    // Index counts units from 1: if the first piece took 2 units, the second would start at 3.
    EXPECT_DOUBLE_EQ(r[1]["index"].get<double>(), r[0]["breadth"].get<double>() + 1);
    const auto children = label->getChildren();
    // On screen the second piece starts at the drawn width of the first, in points, so rounding to
    // units leaves no gap or overlap between them.
    EXPECT_FLOAT_EQ(children[1]->getPositionX(), children[0]->getContentSize().width);
    EXPECT_FLOAT_EQ(children[1]->getPositionY(), 0);

    // The second piece overflows: what fits stays on row 1, the rest starts row 2.
    const std::string first = repeat("字", 14);  // 42 of 46 units
    auto* split = show({{"str", engine::encodeJson(Json::array({{{"text", first}}, {{"text", "一二三"}}}))}});
    const auto& s = split->getRenderPieces();
    ASSERT_EQ(s.size(), 3u);
    // After 42 of 46 units, 4 are left. One character of 3 fits, the next does not, and so the
    // piece is cut into two records.
    EXPECT_EQ(s[1]["text"], "一");
    EXPECT_EQ(s[1]["row"], 1);
    EXPECT_EQ(s[2]["text"], "二三");
    EXPECT_EQ(s[2]["row"], 2);
    EXPECT_EQ(s[2]["index"], 1);
    // The row table joins the text of all pieces on a row, whichever piece it came from.
    EXPECT_EQ(split->getPtab().at(1), first + "一");
    EXPECT_FLOAT_EQ(split->getChildren()[2]->getPositionX(), 0);
    EXPECT_LT(split->getChildren()[2]->getPositionY(), 0);
    // The real width is that of the last row, here two characters, and not that of the wider first
    // row. It tells where following content could go on.
    EXPECT_FLOAT_EQ(split->getRealWidth(), split->getChildren()[2]->getContentSize().width);
}

TEST_F(RichLabelTest, CharactersWiderThanTheRowStandAloneAndAreNeverDropped) {
    // Size 30, width 20: one unit a row, every character 3.
    auto* label = show({{"str", engine::encodeJson(Json::array({{{"text", "甲乙"}}, {{"text", "丙"}}}))},
                        {"fontSize", 30},
                        {"rowWidth", 20}});
    const auto& r = label->getRenderPieces();
    // A character that fits no row must still be placed, or the layout would lose it or wait for
    // room for ever. The second piece finds its row taken and starts the third.
    ASSERT_EQ(r.size(), 3u);
    const char* texts[] = {"甲", "乙", "丙"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i]["text"], texts[i]);
        EXPECT_EQ(r[i]["row"], i + 1);
    }
    EXPECT_EQ(label->getNumLabel(), 3);
}

TEST_F(RichLabelTest, ImagePieceTakesTheTextsPlaceAndBobs) {
    writePng("res/img/wsk.png", 30, 30);
    // The picture is deliberately not square, so that the two scales checked below differ and
    // cannot be mixed up.
    writePng("res/star.png", 20, 40);
    const Json pieces =
        Json::array({{{"text", "星星"}, {"type", 1}, {"image", "star.png"}, {"effect", true}},
                     {{"text", "静"}, {"type", 1}, {"image", "star.png"}, {"effect", false}}});
    auto* label = show({{"str", engine::encodeJson(pieces)}, {"fontSize", 20}}, true);
    // The drawn nodes are looked up by number here, counted from 1 in the order of the pieces.
    ASSERT_EQ(label->getLabelNumTab().size(), 2u);
    auto* button = dynamic_cast<engine::Button*>(label->getLabelNumTab().at(1));
    ASSERT_NE(button, nullptr);
    auto* image = dynamic_cast<engine::Sprite*>(button->getChildByName("imageSprite"));
    ASSERT_NE(image, nullptr);
    auto* text = dynamic_cast<engine::Label*>(button->getChildByName("richText"));
    EXPECT_EQ(text->getString(), "") << "the image stands in the text's place";
    // The text node is empty, so the width that the words would have had is measured apart from
    // it.
    const float textWidth = engine::Label::measureTextWidth("星星", "Microsoft Yahei", 20);
    // Width and height are fitted separately: the 20 points across are stretched to the width of
    // the words, and the 40 points of height are halved to the font size of 20.
    EXPECT_NEAR(image->getScaleX() * 20, textWidth, 1);
    EXPECT_FLOAT_EQ(image->getScaleY() * 40, 20);
    const float top = button->getContentSize().height;
    EXPECT_FLOAT_EQ(image->getPositionY(), top - 4) << "4 below the button's top";
    EXPECT_NEAR(label->getLabelNumTab().at(2)->getPositionX(), textWidth, 1)
        << "the next piece leaves it room";

    // One bob lasts a second: half a second up by 2 points, then half a second back to the start.
    advance(0.5f);
    EXPECT_NEAR(image->getPositionY(), top - 2, 1e-3);
    advance(0.5f);
    EXPECT_NEAR(image->getPositionY(), top - 4, 1e-3);
    auto* still = label->getLabelNumTab().at(2)->getChildByName("imageSprite");
    EXPECT_FLOAT_EQ(still->getPositionY(), top - 4);
}

TEST_F(RichLabelTest, ColoursAndCharacters) {
    struct Case {
        Json in;
        engine::Color3B out;
        bool wrong;
    };
    // A pair that is not hex, such as GG, counts as 0 and is logged, while the other pairs keep
    // their value. A number is read by its decimal digits, so 123456 gives the hex pairs 12, 34
    // and 56. The number 0 gives white, unlike the string "000000", which is black.
    const Case cases[] = {{"FF0000", {255, 0, 0}, false},    {"00ff7f", {0, 255, 127}, false},
                          {"0FFFFF", {15, 255, 255}, false}, {"GG0080", {0, 0, 128}, true},
                          {"FFF", {255, 255, 255}, false},   {123456, {0x12, 0x34, 0x56}, false},
                          {0, {255, 255, 255}, false}};
    for (const auto& c : cases) {
        // Lines from the case before would otherwise still be found by the check for the warning.
        lines.clear();
        EXPECT_EQ(RichLabel::GetTextColor(c.in), c.out) << c.in.dump();
        EXPECT_EQ(logged("Wrong color value."), c.wrong) << c.in.dump();
    }
    const auto [chars, bytes] = RichLabel::comminuteText("a中😀é");
    EXPECT_EQ(chars, (std::vector<std::string>{"a", "中", "😀", "é"}));
    // In UTF-8 the four characters take 1, 3, 4 and 2 bytes.
    EXPECT_EQ(bytes, 10u);
    // The first byte announces three bytes but only two are there, so the split must stop at the
    // end of the string.
    EXPECT_EQ(RichLabel::comminuteText("\xE4\xB8").first.size(), 1u) << "a cut character stays one";
}

TEST_F(RichLabelTest, ClickableTextIsUnderlinedBelowItsBaseline) {
    ASSERT_TRUE(useGeneratedResources()) << "the generated resources: cmake --build <dir> --target assets";
    // This is checked before the label exists, so that a folder set up by something else cannot
    // hide a missing picture.
    ASSERT_FALSE(coreFolderOnList()) << "the label finds its underline by itself";
    // Letters that stand on the baseline, none below it: the lowest red row is the baseline.
    show({{"str", "[color=FF0000]Hello[/color]"}, {"fontSize", 40}});
    auto& renderer = engine::Renderer::instance();
    engine::Director::instance().drawScene(renderer);
    const auto px = renderer.readPixels();
    // Rows are numbered downwards, so a larger y lies lower on the screen. -1 means that no such
    // pixel was found.
    int baseline = -1, underlineTop = -1, underlineBottom = -1;
    for (int y = 0; y < renderer.pixelHeight(); ++y) {
        for (int x = 0; x < renderer.pixelWidth(); ++x) {
            const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * renderer.pixelWidth() + x) * 4];
            // Four bytes to a pixel, red first. The limits are loose so that softened edges still
            // count, and since later rows overwrite the value, it ends as the lowest red row.
            if (p[0] > 180 && p[1] < 80 && p[2] < 80)
                baseline = y;
            // The underline is told from the red letters by its strong blue and weak red. The
            // first such row stays as its top, the last becomes its bottom.
            if (p[2] > 100 && p[0] < 60) {
                underlineBottom = y;
                if (underlineTop < 0)
                    underlineTop = y;
            }
        }
    }
    writeFrame("rich-label-underline");
    // Without these two checks, text that was not drawn would leave -1 as the baseline, and any
    // underline would seem to lie below it.
    ASSERT_GE(baseline, 0) << "the text is drawn";
    ASSERT_GE(underlineTop, 0) << "the underline is drawn";
    EXPECT_GT(underlineTop, baseline) << "the line runs beneath the letters, not through them";
    EXPECT_LT(underlineBottom - baseline, 20) << "and close beneath them";
}

TEST_F(RichLabelTest, DemoSceneAndAFrameOfColouredClickableAndImagePieces) {
    ASSERT_TRUE(useGeneratedResources()) << "the generated resources: cmake --build <dir> --target assets";
    engine::Director::instance().replaceScene(std::make_unique<core::testRichLabel>());
    // The frame lets the new scene take over before it is fetched and cast to its type below.
    ticks(1);
    auto* demo = static_cast<core::testRichLabel*>(engine::Director::instance().getRunningScene());
    EXPECT_EQ(demo->getName(), "testRichLabel");
    tap(demo->getCreateButton()->getPosition());
    ASSERT_NE(demo->getLabel(), nullptr);
    EXPECT_EQ(demo->getLabel()->getRenderPieces().size(), 12u);
    EXPECT_TRUE(logged("testRichLabel realHeight:"));

    const Json pieces = Json::array({
        {{"text", "小熊"}, {"color", "1565C0"}},
        {{"text", "今天学会了"}, {"color", "FFFFFF"}},
        {{"text", "十五个单词"}, {"color", "FFD54F"}, {"type", 1}},
        {{"text", "，"}},
        {{"text", "XX"}, {"type", 1}, {"image", "image/icon_book.png"}, {"effect", true}},
        {{"text", "继续加油吧！明天还有新的卡片在等着你。"}, {"color", "FF7043"}},
    });
    auto label = std::make_unique<RichLabel>(
        Json{{"str", engine::encodeJson(pieces)}, {"fontSize", 30}, {"rowWidth", 420}});
    label->setPosition(60, 600);
    auto* shown = demo->addChild(std::move(label));
    // The texts hold 32 wide characters of about 30 points, more than twice what 420 points can
    // take. The exact number of rows depends on the font, so just a lower bound is checked.
    EXPECT_GE(shown->getPtab().size(), 2u);
    writeFrame("rich-label");

    tap(demo->getRemoveButton()->getPosition());
    EXPECT_EQ(demo->getLabel(), nullptr);
}

}  // namespace
