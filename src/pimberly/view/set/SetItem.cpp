/*
 * Opens as a bare tip dialog whose only actions are closing and logging its exit.
 */
#include "pimberly/view/set/SetItem.h"

#include "engine/base/Log.h"

namespace pim {

SetItem::SetItem(int, int) : QYTipNode(true) {}

void SetItem::close() {
    closeSelf();
}

void SetItem::onExit() {
    core::QYTipNode::onExit();
    engine::log("big 推出");
}

}  // namespace pim
