#pragma once
// A scroll view whose items stand in one column (or one row), in order from the top (or the
// left), with a margin between them. The inner container grows to hold them; a vertical list
// opens with its first item at the top of the view.
//
//   auto list = ListView::create();
//   list->setContentSize({819, 420});
//   list->pushBackCustomItem(std::move(page));
//   list->jumpToTop();
#include <memory>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class ListView : public ScrollView {
public:
    // Where an item stands across the list's direction.
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

    static std::unique_ptr<ListView> create() { return std::make_unique<ListView>(); }
    ListView();

    template <class T>
    T* pushBackCustomItem(std::unique_ptr<T> item) {
        return insertCustomItem(std::move(item), static_cast<int>(items_.size()));
    }
    template <class T>
    T* insertCustomItem(std::unique_ptr<T> item, int index) {
        T* raw = getInnerContainer()->addChild(std::move(item));
        if (raw)
            insertItem(raw, index);
        return raw;
    }
    void removeItem(int index);
    void removeLastItem() { removeItem(static_cast<int>(items_.size()) - 1); }
    void removeAllItems();
    [[nodiscard]] Node* getItem(int index) const;
    [[nodiscard]] std::vector<Node*> getItems() const;
    [[nodiscard]] int getIndex(const Node* item) const;

    void setItemsMargin(float margin);
    [[nodiscard]] float getItemsMargin() const { return margin_; }
    void setGravity(Gravity g);
    [[nodiscard]] Gravity getGravity() const { return gravity_; }
    void setContentSize(Size s) override;
    // Lays the items out again (after an item changed its size).
    void doLayout();

private:
    void insertItem(Node* item, int index);
    void dropGoneItems();

    struct Item {
        Node* node;
        std::weak_ptr<void> life;
    };
    std::vector<Item> items_;
    float margin_ = 0;
    Gravity gravity_ = Gravity::LEFT;
};

}  // namespace engine
