/*
 * Checks how a number is laid out as a row of digit pictures: positions, total width, scaling to a
 * height, a leading sign, trimmed atlas frames and the built-in picture sets. setInfo does the
 * work, replacing the former row, and returns the row's width, or an empty optional when it has no
 * picture pattern. The test pictures have a different width for each digit, so a wrong digit,
 * order or gap changes the expected sums.
 */
#include "core/components/NumNode.h"

#include <gtest/gtest.h>

#include "../base/CoreFixture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace {

using core::NumNode;

// Digit d is 10 + d wide and 80 high; the sign is 20 wide.
class NumNodeTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        for (int d = 0; d < 10; ++d)
            writePng("res/num/n" + std::to_string(d) + ".png", 10 + d, 80);
        writePng("res/num/sign.png", 20, 30);
        // The scene owns the node; the fixture keeps a plain pointer that is good while the scene
        // runs.
        node = runScene()->addChild(std::make_unique<NumNode>());
    }
    static std::vector<float> xs(const NumNode& n) {
        std::vector<float> out;
        for (auto* img : n.images())
            out.push_back(img->getPositionX());
        return out;
    }
    NumNode* node = nullptr;
};

TEST_F(NumNodeTest, DigitsInARowWithGapsAndWidth) {
    auto w = node->setInfo({.nums = 305, .typePath = "num/n%d.png"});
    ASSERT_TRUE(w);
    // Digits 3, 0 and 5 are 13, 10 and 15 wide, with two default gaps of 1: 40 in all. Each digit
    // starts where the last one ended plus the gap: 0, 13 + 1 = 14, 14 + 10 + 1 = 25.
    EXPECT_FLOAT_EQ(*w, 13 + 10 + 15 + 2);
    EXPECT_EQ(xs(*node), (std::vector<float>{0, 14, 25}));
    EXPECT_EQ(node->images()[0]->getAnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_FLOAT_EQ(node->getNumH(), 80);
    // The node's own content size stays empty, so callers who need the width must take it from
    // setInfo.
    EXPECT_EQ(node->getContentSize(), engine::Size());

    // A second number replaces the first; 0 is one digit.
    w = node->setInfo({.nums = 0, .typePath = "num/n%s.png", .color = {1, 2, 3}});
    ASSERT_TRUE(w);
    EXPECT_FLOAT_EQ(*w, 10);
    // The children are counted after a frame, by which time the three old digits must be off the
    // node and not just out of images().
    ticks(1);
    EXPECT_EQ(node->getChildrenCount(), 1u);
    EXPECT_EQ(node->images()[0]->getColor(), (engine::Color3B{1, 2, 3}));
}

TEST_F(NumNodeTest, HeightScalesAndSignLeadsFromItsCentre) {
    auto w = node->setInfo({.nums = 12, .typePath = "num/n%d.png", .gap = 2, .height = 40});
    ASSERT_TRUE(w);
    // Height 40 over pictures 80 high gives scale 0.5. The digits shrink to 5.5 and 6, while the
    // gap of 2 is not scaled: 13.5.
    EXPECT_FLOAT_EQ(*w, (11 + 12) / 2.f + 2);
    EXPECT_FLOAT_EQ(node->images()[1]->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(node->getNumH(), 80) << "unscaled";

    w = node->setInfo({.nums = 7, .typePath = "num/n%d.png", .vix = true, .vixPath = "num/sign.png"});
    ASSERT_EQ(node->images().size(), 2u);
    EXPECT_EQ(node->images()[0]->getPosition(), engine::Vec2(0, 0));
    // The sign is centred on 0, so only its right half counts: 20 / 2 + gap 1 = 11 is where the 7
    // starts, and 11 + 17 = 28 is the width.
    EXPECT_FLOAT_EQ(node->images()[1]->getPositionX(), 11);
    EXPECT_FLOAT_EQ(*w, 11 + 17);
}

TEST_F(NumNodeTest, TrimmedAtlasFrameShiftsLeftByAQuarter) {
    auto& frames = engine::SpriteFrameCache::instance();
    auto tex = engine::TextureCache::instance().addImage("num/n9.png");
    auto frame = std::make_shared<engine::SpriteFrame>();
    frame->texture = tex;
    // A frame trimmed from 20 to 12 wide. A quarter of the lost 8 is 2, so each digit moves 2 to
    // the left: 0 - 2 = -2 and 12 + 1 - 2 = 11. The width uses the trimmed 12 and ignores the
    // shift.
    frame->rect = {0, 0, 12, 80};
    frame->originalSize = {20, 80};
    frames.addSpriteFrame(frame, "atlas_4.png");
    frames.addSpriteFrame(frame, "atlas_5.png");

    auto w = node->setInfo({.nums = 45, .typePath = "atlas_%d.png"});
    EXPECT_EQ(xs(*node), (std::vector<float>{-2, 11}));
    EXPECT_FLOAT_EQ(*w, 12 + 1 + 12);
}

TEST_F(NumNodeTest, WithoutPatternNothingIsDrawnButNumberIsKept) {
    node->setInfo({.nums = 5, .typePath = "num/n%d.png"});
    // Neither pattern nor type is given, so the result is empty and the old digit goes, but the
    // number is stored all the same.
    EXPECT_FALSE(node->setInfo({.nums = 42}));
    EXPECT_TRUE(node->images().empty());
    EXPECT_EQ(node->getNums(), 42);
    ticks(1);
    EXPECT_EQ(node->getChildrenCount(), 0u);

    // Missing images draw nothing and add no width; a negative number shows its digits.
    auto w = node->setInfo({.nums = -12, .type = NumNode::type::Colors});
    ASSERT_TRUE(w);
    EXPECT_EQ(node->images().size(), 2u);
    // The minus sign is not drawn. The two digits have no picture files here and count as 0 wide,
    // which leaves just the gap of 1 between them.
    EXPECT_FLOAT_EQ(*w, 1);
}

TEST_F(NumNodeTest, BuiltInSetsAreFoundInTheCoreFolderByThemselves) {
    for (int d = 0; d < 10; ++d)
        writePng("res/coreres/img/handwrite_number" + std::to_string(d) + ".png", 10 + d, 80);
    // The one sign picture written here is from the handwrite3 set, yet the BlackF digits below
    // use it: the sign does not follow the digits' set.
    writePng("res/coreres/img/handwrite3_numbercha.png", 20, 30);
    ASSERT_EQ(engine::FileUtils::instance().searchPaths(), std::vector<std::string>{tmp / "res/"})
        << "nobody has put the core folder on the list";

    auto w = node->setInfo({.nums = 305, .type = NumNode::type::BlackF, .vix = true});
    ASSERT_TRUE(w);
    ASSERT_EQ(node->images().size(), 4u);
    for (auto* img : node->images())
        EXPECT_TRUE(img->hasImage());
    EXPECT_FLOAT_EQ(*w, 10 + 1 + 13 + 1 + 10 + 1 + 15) << "half the sign, then the digits and their gaps";
}

TEST(NumNodePatterns, BuiltInSetsAndPlaceholders) {
    EXPECT_EQ(NumNode::patternOf(NumNode::type::BlackF), "img/handwrite_number%s.png");
    EXPECT_EQ(NumNode::patternOf(NumNode::type::Normal), "img/handwrite2_number%s.png");
    EXPECT_EQ(NumNode::patternOf(NumNode::type::Colors), "img/handwrite3_number%s.png");
    EXPECT_EQ(NumNode::patternOf(NumNode::type::BoderRW), "img/UIbuy_%s.png");
    // An unknown type falls back to the same pattern as Normal.
    EXPECT_EQ(NumNode::patternOf(9), "img/handwrite2_number%s.png");
    EXPECT_EQ(NumNode::imageName("a%db.png", '7'), "a7b.png");
    EXPECT_EQ(NumNode::imageName("a%sb.png", '0'), "a0b.png");
}

}  // namespace
