#pragma once
// The dialogs the two study panels open: the celebration of a learnt card, the notice that the
// house's test is open, and the test's result. One place, so that the panels read as their
// timelines and the dialogs can be swapped in tests.
//
//   StudyOutward::showCelebration([this] { xCardFlayTo(); });
//   StudyOutward::showAllLearnt(house, panelCallback);
#include <functional>

namespace pim {

class StudyOutward {
public:
    using PanelCallback = std::function<void(int mode, int cardIndex)>;

    // The celebration dialog on the running scene; `onClose` runs when the child closes it.
    static void showCelebration(std::function<void()> onClose);
    // The notice form 4: all of the house is learnt; closing it calls the callback with 3.
    static void showAllLearnt(int houseIndex, PanelCallback callback);
    // The result form 6 with the counts; closing it calls the callback with 3.
    static void showResult(int houseIndex, PanelCallback callback, int rnums, int wnums, int tnums);
};

}  // namespace pim
