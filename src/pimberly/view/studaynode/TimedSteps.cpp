/*
 * Builds one Sequence from timed steps by sorting them and turning the gaps between their times
 * into delays.
 */
#include "pimberly/view/studaynode/TimedSteps.h"

#include <algorithm>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"

namespace pim {

std::unique_ptr<engine::Sequence> TimedSteps::sequence(std::vector<TimedStep> steps) {
    std::stable_sort(steps.begin(), steps.end(),
                     [](const TimedStep& a, const TimedStep& b) { return a.at < b.at; });
    std::vector<std::unique_ptr<engine::FiniteTimeAction>> list;
    float now = 0;
    for (auto& step : steps) {
        // Only a gap adds a wait: steps at 0, 0.5 and 0.5 give call, delay of 0.5, call, call.
        if (step.at > now) {
            list.push_back(engine::DelayTime::create(step.at - now));
            now = step.at;
        }
        list.push_back(engine::CallFunc::create(std::move(step.run)));
    }
    return engine::Sequence::create(std::move(list));
}

}  // namespace pim
