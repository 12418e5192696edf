#pragma once
// Stand-in for the core's dialog base until it is in the tree: a dimmed full-screen layer as
// the first child that swallows every touch, and closeSelf(). The game's dialogs derive from it
// so that switching them to the core's base is one line here.
#include "core/base/BaseNode.h"

namespace pim {

class PimTipBase : public core::BaseNode {
public:
    explicit PimTipBase(bool showColor = true);
    // Removes the dialog with clean-up.
    void closeSelf();
};

}  // namespace pim
