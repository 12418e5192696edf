#include "pimberly/view/studaynode/StudyOutward.h"

#include <memory>

#include "core/global/Globals.h"
#include "core/util/GFuncs.h"
#include "engine/base/Log.h"
#include "pimberly/view/dialog/Dialog.h"
#include "pimberly/view/rightdialog/RightDialog.h"

namespace pim {

namespace {

// False when the dialog could not be shown; the caller then goes on as if it had been closed,
// so the child is never left on a screen that waits for a dialog that is not there.
template <class T>
bool show(std::unique_ptr<T> win) {
    auto* funcs = core::G().GFuncs.get();
    if (funcs && funcs->showWin(std::move(win)))
        return true;
    engine::logError("StudyOutward: 窗口未显示, 直接继续");
    return false;
}

std::function<void(int)> modeOnly(StudyOutward::PanelCallback callback) {
    if (!callback)
        return {};
    return [callback = std::move(callback)](int mode) { callback(mode, 0); };
}

}  // namespace

void StudyOutward::showCelebration(std::function<void()> onClose) {
    auto dialog = std::make_unique<RightDialog>(onClose);
    if (!show(std::move(dialog)) && onClose)
        onClose();
}

void StudyOutward::showAllLearnt(int houseIndex, PanelCallback callback) {
    if (!show(std::make_unique<Dialog>(
            Dialog::Config{.num = 4, .mark = houseIndex, .callback = modeOnly(callback)})) &&
        callback)
        callback(Dialog::kBackToChoose, 0);
}

void StudyOutward::showResult(int houseIndex, PanelCallback callback, int rnums, int wnums, int tnums) {
    const bool shown = show(std::make_unique<Dialog>(Dialog::Config{.num = 6,
                                                                    .mark = houseIndex,
                                                                    .callback = modeOnly(callback),
                                                                    .rnums = rnums,
                                                                    .wnums = wnums,
                                                                    .tnums = tnums}));
    if (!shown && callback)
        callback(Dialog::kBackToChoose, 0);
}

}  // namespace pim
