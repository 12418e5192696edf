/*
 * Checks a set of helpers: text splitting, geometry, number limits, stock actions, CSV loading,
 * windows, tips, label updates and toasts. The pure tests call static functions with literal
 * values and need no engine state. The scene tests go through a fixture, because the windows and
 * tips they open are hung on a running scene. Some tests change the process-wide device name or
 * Android bridge and put it back at the end, so that later tests start from the same state.
 */
#include "core/util/GFuncs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../base/CoreFixture.h"
#include "engine/action/Actions.h"
#include "engine/device/Device.h"
#include "engine/platform/fake/FakeAndroidBridge.h"
#include "engine/scene/Label.h"

namespace {

using core::GFuncs;

// The second argument is a set of single characters, not one separator string: "x-y]z" splits at
// '-' and at ']' although "-]" never occurs in it.
TEST(GFuncsPure, SplitKeepsOnlyNonEmptyPieces) {
    struct Case {
        const char* text;
        const char* seps;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"a,,b,", ",", {"a", "b"}},
        {",a", ",", {"a"}},
        {"", ",", {}},
        {",,,", ",", {}},
        {"l1\r\nl2\n\nl3", "\n\r", {"l1", "l2", "l3"}},
        {"x-y]z", "-]", {"x", "y", "z"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GFuncs::split(c.text, c.seps), c.want) << c.text;

    // The callback takes over the storing of each piece, so it decides what ends up in the list:
    // "ab" is kept as "ab!".
    auto upper = GFuncs::split(
        "ab,c", ",", [](std::vector<std::string>& l, const std::string& p) { l.push_back(p + "!"); });
    EXPECT_EQ(upper, (std::vector<std::string>{"ab!", "c!"}));
}

TEST(GFuncsPure, GeometryAndNumbers) {
    // The angle runs from the first point to the second, in degrees and counterclockwise from the
    // positive x axis. Downwards is -90 rather than 270.
    EXPECT_FLOAT_EQ(GFuncs::getPDegree({0, 0}, {1, 1}), 45);
    EXPECT_FLOAT_EQ(GFuncs::getPDegree({0, 0}, {-1, 0}), 180);
    EXPECT_FLOAT_EQ(GFuncs::getPDegree({0, 0}, {0, -2}), -90);
    // The rectangle has its origin at 10,10 and measures 20 by 20, so it spans 10 to 30 on both
    // axes. Points on the border count as inside.
    const engine::Rect r{10, 10, 20, 20};
    EXPECT_TRUE(GFuncs::containsPoint(r, {10, 30}));
    EXPECT_TRUE(GFuncs::containsPoint(r, {30, 10}));
    EXPECT_FALSE(GFuncs::containsPoint(r, {30.1f, 20}));
    // Zero alone is replaced by 1; negative numbers pass through.
    EXPECT_EQ(GFuncs::getNotZeroNum(0), 1);
    EXPECT_EQ(GFuncs::getNotZeroNum(-3), -3);
    EXPECT_EQ(GFuncs::getRangeNum(-1, 0, 10), 0);
    EXPECT_EQ(GFuncs::getRangeNum(11, 0, 10), 10);
    EXPECT_EQ(GFuncs::getRangeNum(5, 0, 10), 5);
}

// Equal seeds must give equal first draws. The two limits are then checked on the second and third
// draws, not on the same number.
TEST(GFuncsPure, RandomNumInRangeAndSeeded) {
    engine::Random a(7), b(7);
    GFuncs fa(a), fb(b);
    EXPECT_EQ(fa.randomNum(), fb.randomNum());
    EXPECT_GE(fa.randomNum(), 1000);
    EXPECT_LE(fa.randomNum(), 50000);
}

TEST(GFuncsPure, StockActionDurations) {
    EXPECT_FLOAT_EQ(GFuncs::getRotateLRAction()->getDuration(), 0.8f);
    EXPECT_NEAR(GFuncs::getShakeAction()->getDuration(), 2.11f, 1e-5);
    EXPECT_FLOAT_EQ(GFuncs::getLargeSmallAction()->getDuration(), 0.7f);
}

class GFuncsScene : public CoreFixture {
protected:
    // Must stay declared before funcs, which is constructed from it.
    engine::Random random{1};
    GFuncs funcs{random};
};

// The first row gives the keys, the second is ignored and the third gives the types. Of the five
// rows below, the blank one and the one whose id "x" is no number are dropped, and the two with id
// 7 share one entry, which leaves two.
TEST_F(GFuncsScene, CsvTableTypesKeysAndShiftedFields) {
    std::filesystem::create_directories(tmp / "res");
    std::ofstream(tmp / "res/t.csv") << "id,name,ok\r\ncomment\r\nnumber,string,boolean\r\n"
                                        "7,cat,true\n\n8,,true\nx,skip,true\n7,dog,yes\n";
    auto t = GFuncs::loadCsvFile("t.csv");
    ASSERT_EQ(t.size(), 2u);
    // The later row with id 7 replaces the earlier one, and "yes" does not count as true.
    EXPECT_EQ(t[7], (engine::Json{{"id", 7}, {"name", "dog"}, {"ok", false}}));
    // The empty field vanished, so "true" moved into the name column.
    EXPECT_EQ(t[8], (engine::Json{{"id", 8}, {"name", "true"}}));
    EXPECT_TRUE(GFuncs::loadCsvFile("missing.csv").empty());
}

TEST_F(GFuncsScene, ShowWinStacksOnTheRunningScene) {
    EXPECT_EQ(funcs.showWin(engine::Node::create()), nullptr) << "no scene yet";
    auto* scene = runScene();
    auto* first = funcs.showWin(engine::Node::create());
    auto* second = funcs.showWin(engine::Node::create());
    auto* low = funcs.showWin(engine::Node::create(), 10);
    ASSERT_TRUE(first && second && low);
    EXPECT_EQ(first->getLocalZOrder(), 9999);
    ticks(1);
    std::vector<engine::Node*> order;
    scene->collectInDrawOrder(order);
    // Gives the index in drawing order; a node that is not in the list gets order.size().
    auto pos = [&](engine::Node* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    EXPECT_LT(pos(low), pos(first));
    EXPECT_LT(pos(first), pos(second));
}

struct Tip : engine::Node {
    void setInfo(const engine::Json& cfg) { info = cfg; }
    engine::Json info;
};

TEST_F(GFuncsScene, ShowTipGoesBesideTheNodeOrIntoIt) {
    auto* scene = runScene();
    auto* holder = scene->addChild(engine::Node::create());
    // The holder's parent is the scene, so the tip becomes a sibling of the holder. A node without
    // a parent takes the tip as its own child instead.
    auto* tip = funcs.showTip<Tip>(holder, {{"a", 1}});
    EXPECT_EQ(tip->getParent(), scene);
    EXPECT_EQ(tip->info["a"], 1);
    auto orphan = engine::Node::create();
    EXPECT_EQ(funcs.showTip<Tip>(orphan.get(), {})->getParent(), orphan.get());
    EXPECT_EQ(funcs.showTip<Tip>(nullptr, {}), nullptr);
}

TEST_F(GFuncsScene, SetLableStrAlternatesOnDesktopOnly) {
    auto& device = engine::Device::instance();
    const std::string before = device.platformName();
    auto label = engine::Label::create("a");
    label->setPosition(100, 50);

    // Under "android" successive calls move x by 0.1 and back, 100 to 100.1 to 100, while under
    // "ios" the position stays put.
    device.setPlatformName("android");
    funcs.setLableStr(label.get(), "b");
    EXPECT_FLOAT_EQ(label->getPositionX(), 100.1f);
    funcs.setLableStr(label.get(), "c");
    EXPECT_FLOAT_EQ(label->getPositionX(), 100);
    // The last argument is added to y: 50 becomes 52.
    funcs.setLableStr(label.get(), "d", false, 2);
    EXPECT_FLOAT_EQ(label->getPositionY(), 52);
    EXPECT_EQ(label->getString(), "d");

    auto other = engine::Label::create("a");
    other->setPosition(5, 5);
    device.setPlatformName("ios");
    funcs.setLableStr(other.get(), "e");
    EXPECT_EQ(other->getPosition(), engine::Vec2(5, 5));
    EXPECT_EQ(other->getString(), "e");
    funcs.setLableStr(nullptr, "x");
    device.setPlatformName(before);
}

}  // namespace

namespace {

TEST_F(GFuncsScene, ToastGoesToTheAndroidToolClassOnAndroidOnly) {
    auto bridge = std::make_unique<engine::FakeAndroidBridge>();
    // The raw pointer stays usable after install takes ownership, but just until reset, so the
    // recorded calls are read before that.
    auto* fake = bridge.get();
    engine::AndroidBridge::install(std::move(bridge));
    auto& device = engine::Device::instance();
    const std::string before = device.platformName();

    funcs.showToast("desktop");
    device.setPlatformName("android");
    funcs.showToast("你好");
    device.setPlatformName(before);

    ASSERT_EQ(fake->calls().size(), 1u);
    EXPECT_EQ(fake->calls()[0].classPath, "com.quillory.QuilloryTools");
    EXPECT_EQ(fake->calls()[0].methodName, "showToast");
    EXPECT_EQ(std::get<std::string>(fake->calls()[0].args.at(0)), "你好");
    EXPECT_EQ(fake->calls()[0].signature, "") << "the tool class is called without a signature";
    engine::AndroidBridge::reset();
}

}  // namespace
