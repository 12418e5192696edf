#pragma once
// A further dialog of the settings folder: the dimmed base and nothing more. Nothing in the game
// opens it; it is kept for the settings module's shape.
//
//   core::G().GFuncs->showWin(std::make_unique<SetItem>(0, 0));
#include "core/view/tip/QYTipNode.h"

namespace pim {

class SetItem : public core::QYTipNode {
public:
    // Both values are unused.
    SetItem(int first = 0, int second = 0);

    void close();
    void onExit() override;
};

}  // namespace pim
