#pragma once
// The play-time reminder's flags for this run of the game; never saved, made new at each entry.
//
//   PimTemp temp;            // allRamind true, times 0
//   if (temp.allRamind) ++temp.times;
namespace pim {

struct PimTemp {
    bool allRamind = true;  // the reminder counts while true
    int times = 0;          // seconds counted so far
    bool isTimePause = false;
};

}  // namespace pim
