/*
 * Tests the base of modal dialogs: a colour layer, dimmed or clear, that covers the window and
 * keeps touches from what lies below. A small dialog subclass logs its callbacks, which makes the
 * order of building and closing visible. Other tests tap buttons above and below the layer, read a
 * drawn pixel, and check that a closed dialog no longer hears the bus.
 */
#include "core/view/tip/QYTipNode.h"

#include <gtest/gtest.h>

#include "../base/CoreFixture.h"
#include "core/global/CoreGlobal.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"

namespace {

using core::QYTipNode;

// Builds in init as the base's order asks: layer, then init, then the rest of the constructor.
struct Dialog : QYTipNode {
    Dialog(bool dim, std::vector<std::string>* log) : QYTipNode(dim), log_(log) {
        // Called from this constructor and not from the base's: during base construction a virtual
        // call would not reach this override, and log_ would not be set yet.
        init();
        rest_ = addChild(engine::Node::create());
    }
    void init() override {
        log_->push_back(std::string("init, fields set: ") + (log_ ? "yes" : "no"));
        fromInit_ = addChild(engine::Node::create());
    }
    void dispose() override {
        // Notes whether the dialog still has a parent at this moment, which shows that disposing
        // comes before removal.
        log_->push_back(std::string("dispose, on scene: ") + (getParent() ? "yes" : "no"));
    }
    void onExit() override {
        QYTipNode::onExit();
        log_->push_back("exit");
    }
    void onCleanup() override { log_->push_back("cleanup"); }

    std::vector<std::string>* log_ = nullptr;
    engine::Node* fromInit_ = nullptr;
    engine::Node* rest_ = nullptr;
};

class QYTipNodeTest : public CoreFixture {
protected:
    std::vector<std::string> log;
};

TEST_F(QYTipNodeTest, LayerFirstThenInitThenTheRest) {
    // Works without a scene, as the order of the children is settled by construction alone.
    Dialog d(true, &log);
    auto children = d.getChildren();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], d.getColorLayer());
    EXPECT_EQ(children[1], d.fromInit_);
    EXPECT_EQ(children[2], d.rest_);
    EXPECT_EQ(log, std::vector<std::string>{"init, fields set: yes"});
}

TEST_F(QYTipNodeTest, DimmedOrClearButAlwaysBlocking) {
    struct Case {
        bool dim;
        std::uint8_t alpha;
    };
    // Alpha 0 makes the layer invisible, but it must still stop touches.
    for (const Case c : {Case{true, 180}, Case{false, 0}}) {
        SCOPED_TRACE(c.dim);
        auto* scene = runScene();
        writePng("res/btn.png", 100, 60);
        int below = 0;
        auto* under = scene->addChild(engine::Button::create("btn.png"));
        under->setPosition(300, 300);
        under->addClickEventListener([&](engine::Widget*) { ++below; });

        auto* dialog = core::G().GFuncs->showWin(std::make_unique<Dialog>(c.dim, &log));
        const auto color = dialog->getColorLayer();
        EXPECT_EQ(color->getOpacity(), c.alpha);
        EXPECT_EQ(color->getColor(), engine::Color3B::black());
        EXPECT_EQ(color->getContentSize(), engine::Director::instance().getWinSize());
        int own = 0;
        // Added after the colour layer and therefore above it, so this button still gets its tap
        // while the one in the scene does not.
        auto* ownButton = dialog->addChild(engine::Button::create("btn.png"));
        ownButton->setPosition(600, 300);
        ownButton->addClickEventListener([&](engine::Widget*) { ++own; });

        tap({300, 300});
        tap({600, 300});
        EXPECT_EQ(below, 0);
        EXPECT_EQ(own, 1);

        dialog->setVisible(false);  // a hidden dialog blocks nothing
        tap({300, 300});
        EXPECT_EQ(below, 1);
    }
}

TEST_F(QYTipNodeTest, DrawnFrameShowsTheSceneDimmedOrUntouched) {
    struct Case {
        bool dim;
        int red;
    };
    // Black with alpha 180 over white leaves 255 * (1 - 180 / 255) = 75. With alpha 0 the white
    // stays 255.
    for (const Case c : {Case{true, 75}, Case{false, 255}}) {
        auto* scene = runScene();
        scene->addChild(engine::LayerColor::create({255, 255, 255, 255}));
        core::G().GFuncs->showWin(std::make_unique<Dialog>(c.dim, &log));
        ticks(1);
        auto& renderer = engine::Renderer::instance();
        engine::Director::instance().drawScene(renderer);
        const auto pixels = renderer.readPixels();
        // Row 384, column 512 of a picture 1024 pixels wide with four bytes each; the first byte
        // is red.
        const size_t centre = (384 * 1024 + 512) * 4;
        EXPECT_NEAR(pixels.at(centre), c.red, 2) << (c.dim ? "dimmed" : "clear");
    }
}

TEST_F(QYTipNodeTest, CloseSelfDisposesFirstAndLeavesTheBus) {
    runScene();
    auto* dialog = core::G().GFuncs->showWin(std::make_unique<Dialog>(true, &log));
    bool heard = false;
    dialog->addMessage(core::CoreMesgType::httpData, "_on", [&](const engine::Json&) { heard = true; });
    // Drops the line written by init, so that just the closing steps are compared.
    log.clear();
    dialog->closeSelf();
    EXPECT_EQ(log, (std::vector<std::string>{"dispose, on scene: yes", "exit", "cleanup"}));
    bus().sendMessage(core::MessageManager::msg(core::CoreMesgType::httpData));
    EXPECT_FALSE(heard);
    EXPECT_EQ(dialog->setInfo({}), nullptr);
}

}  // namespace
