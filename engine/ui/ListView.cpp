/*
 * Keeps an ordered list of nodes that live in the scroll view's inner container and places them
 * one after another along its direction. Changes to the items, margin, gravity or view size end in
 * doLayout(), which sizes the container first and then positions the items in it. Nodes can be
 * destroyed or moved elsewhere without the list being told, so entries carry a life token and
 * stale ones are dropped before a layout.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine {
namespace {

// Places a node so that its bounding rectangle's bottom-left corner lies at `corner`.
void placeCorner(Node* n, Vec2 corner) {
    const Rect box = n->getBoundingBox();
    // Moving by the difference between the corners works for any anchor point or scale the node
    // has.
    n->setPosition(n->getPosition() + (corner - box.origin));
}

}  // namespace

ListView::ListView() {
    setDirection(Direction::VERTICAL);
}

void ListView::insertItem(Node* item, int index) {
    // An index out of range goes to the nearest end: with three items, 10 appends and -1 puts the
    // item first.
    index = std::clamp(index, 0, static_cast<int>(items_.size()));
    items_.insert(items_.begin() + index, Item{item, item->lifeToken()});
    doLayout();
}

void ListView::dropGoneItems() {
    // The token is tested first, since the node may be asked for its parent only while it is
    // alive.
    std::erase_if(items_, [&](const Item& i) {
        return i.life.expired() || i.node->getParent() != getInnerContainer();
    });
}

void ListView::removeItem(int index) {
    // The index counts the items left after this clean-up.
    dropGoneItems();
    if (index < 0 || index >= static_cast<int>(items_.size()))
        return;
    Node* n = items_[index].node;
    items_.erase(items_.begin() + index);
    n->removeFromParent();
    doLayout();
}

void ListView::removeAllItems() {
    dropGoneItems();
    for (const Item& i : items_)
        i.node->removeFromParent();
    items_.clear();
    doLayout();
}

Node* ListView::getItem(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size()) || items_[index].life.expired())
        return nullptr;
    return items_[index].node;
}

std::vector<Node*> ListView::getItems() const {
    std::vector<Node*> out;
    for (const Item& i : items_)
        if (!i.life.expired())
            out.push_back(i.node);
    return out;
}

int ListView::getIndex(const Node* item) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].node == item && !items_[i].life.expired())
            return static_cast<int>(i);
    return -1;
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    doLayout();
}

void ListView::setGravity(Gravity g) {
    gravity_ = g;
    doLayout();
}

void ListView::setContentSize(Size s) {
    ScrollView::setContentSize(s);
    doLayout();
}

void ListView::doLayout() {
    // Must come first, because the loops below dereference the node of each entry.
    dropGoneItems();
    const Size view = getContentSize();
    const bool vertical = getDirection() != Direction::HORIZONTAL;
    // Margins lie only between items: three items 100 high with a margin of 10 make 320.
    float total = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        const Rect box = items_[i].node->getBoundingBox();
        total += (vertical ? box.size.height : box.size.width) + (i > 0 ? margin_ : 0);
    }
    if (vertical)
        setInnerContainerSize({view.width, total});
    else
        setInnerContainerSize({total, view.height});
    // Read back because the container is never smaller than the view. With a total of 320 in a
    // view of 420 the cursor starts at 420, so a short list hangs from the top: the first item of
    // 100 lies at 320 and the next, after a margin of 10, at 210.
    const Size inner = getInnerContainerSize();

    float cursor = vertical ? inner.height : 0;  // top edge (vertical) or left edge (horizontal)
    for (const Item& item : items_) {
        const Size s = item.node->getBoundingBox().size;
        if (vertical) {
            float x = 0;
            if (gravity_ == Gravity::RIGHT)
                x = inner.width - s.width;
            if (gravity_ == Gravity::CENTER_HORIZONTAL)
                x = (inner.width - s.width) / 2;
            cursor -= s.height;
            placeCorner(item.node, {x, cursor});
            cursor -= margin_;
        } else {
            float y = inner.height - s.height;  // TOP, and LEFT as the default
            if (gravity_ == Gravity::BOTTOM)
                y = 0;
            if (gravity_ == Gravity::CENTER_VERTICAL)
                y = (inner.height - s.height) / 2;
            placeCorner(item.node, {cursor, y});
            cursor += s.width + margin_;
        }
    }
}

}  // namespace engine
