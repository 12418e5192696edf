#include "pimberly/view/studaynode/StudyOutward.h"

#include <memory>

#include "core/global/Globals.h"
#include "core/util/GFuncs.h"
#include "engine/base/Log.h"
#include "pimberly/view/dialog/Dialog.h"
#include "pimberly/view/rightdialog/RightDialog.h"

namespace pim {

namespace {

template <class T>
void show(std::unique_ptr<T> win) {
    if (auto* funcs = core::G().GFuncs.get()) {
        funcs->showWin(std::move(win));
    } else {
        engine::logError("StudyOutward: GFuncs 未创建, 窗口未显示");
    }
}

std::function<void(int)> modeOnly(StudyOutward::PanelCallback callback) {
    if (!callback)
        return {};
    return [callback = std::move(callback)](int mode) { callback(mode, 0); };
}

}  // namespace

void StudyOutward::showCelebration(std::function<void()> onClose) {
    show(std::make_unique<RightDialog>(std::move(onClose)));
}

void StudyOutward::showAllLearnt(int houseIndex, PanelCallback callback) {
    show(std::make_unique<Dialog>(
        Dialog::Config{.num = 4, .mark = houseIndex, .callback = modeOnly(std::move(callback))}));
}

void StudyOutward::showResult(int houseIndex, PanelCallback callback, int rnums, int wnums, int tnums) {
    show(std::make_unique<Dialog>(Dialog::Config{.num = 6,
                                                 .mark = houseIndex,
                                                 .callback = modeOnly(std::move(callback)),
                                                 .rnums = rnums,
                                                 .wnums = wnums,
                                                 .tnums = tnums}));
}

}  // namespace pim
