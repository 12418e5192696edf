/*
 * Builds lists from plain nodes of known size and checks where the items end up, in the list's own
 * space with y pointing up. Edges depend on the scroll position, so most checks follow a jump to a
 * known end. No touches or frames are needed.
 */
#include "engine/ui/ListView.h"

#include <gtest/gtest.h>

#include "tests/engine/scene_widgets/SceneFixture.h"

namespace engine {
namespace {

using ListViewTest = test::SceneFixture;

std::unique_ptr<Node> item(float w, float h) {
    auto n = Node::create();
    n->setContentSize({w, h});
    return n;
}

// The item's top edge in the list's space.
float topOf(const ListView& list, Node* n) {
    // Going through world space takes in the scroll offset, while the list's own position, such as
    // {30, 40} below, cancels out.
    return list.convertToNodeSpace(n->convertToWorldSpace({0, n->getContentSize().height})).y;
}

TEST_F(ListViewTest, StacksItemsFromTheTopWithMargins) {
    auto* list = scene->addChild(ListView::create());
    list->setPosition({30, 40});
    list->setContentSize({300, 200});
    list->setItemsMargin(10);
    Node* a = list->pushBackCustomItem(item(300, 100));
    Node* b = list->pushBackCustomItem(item(300, 150));
    Node* c = list->pushBackCustomItem(item(300, 200));
    EXPECT_EQ(list->getItems(), (std::vector<Node*>{a, b, c}));
    // 100 + 150 + 200 plus two gaps of 10: the margin lies between items, not after the last.
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 470));

    list->jumpToTop();
    EXPECT_FLOAT_EQ(topOf(*list, a), 200);
    EXPECT_FLOAT_EQ(topOf(*list, b), 200 - 110);
    EXPECT_FLOAT_EQ(topOf(*list, c), 200 - 270);
    list->jumpToBottom();
    EXPECT_FLOAT_EQ(list->convertToNodeSpace(c->convertToWorldSpace({0, 0})).y, 0);

    list->removeItem(0);
    EXPECT_EQ(list->getItems(), (std::vector<Node*>{b, c}));
    // The removed item takes its gap with it: 470 - 110 = 360.
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 360));
    EXPECT_EQ(list->getIndex(c), 1);
}

TEST_F(ListViewTest, OneWideItemOpensAtTheTopAndLeftEdge) {
    // The parents' page: a 900-wide item in an 819 × 420 view, cut off on the right.
    auto* list = scene->addChild(ListView::create());
    list->setContentSize({819, 420});
    Node* page = list->pushBackCustomItem(item(900, 1500));
    list->jumpToTop();
    EXPECT_FLOAT_EQ(topOf(*list, page), 420);
    EXPECT_FLOAT_EQ(list->convertToNodeSpace(page->convertToWorldSpace({0, 0})).x, 0);

    auto* shortList = scene->addChild(ListView::create());
    shortList->setContentSize({300, 400});
    Node* only = shortList->pushBackCustomItem(item(100, 50));
    // The inner size is filled up to the view's, so the 50-high item starts at 400, not at 50.
    EXPECT_EQ(shortList->getInnerContainerSize(), Size(300, 400));
    EXPECT_FLOAT_EQ(topOf(*shortList, only), 400);
}

}  // namespace
}  // namespace engine
