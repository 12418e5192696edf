#pragma once
// A timeline as a list of steps, each with the time (seconds from the start) at which it runs,
// turned into one sequence of waits and calls. A reader checks a view's timeline line by line.
//
//   row->runAction(pim::TimedSteps::sequence({
//       {0.0f, [] { sayWord(); }},
//       {0.5f, [] { bob(); }},
//   }));
#include <functional>
#include <memory>
#include <vector>

#include "engine/action/Sequence.h"

namespace pim {

struct TimedStep {
    float at;  // seconds from the start of the timeline
    std::function<void()> run;
};

class TimedSteps {
public:
    // Steps run in time order; steps at the same time run in the order given.
    [[nodiscard]] static std::unique_ptr<engine::Sequence> sequence(std::vector<TimedStep> steps);
};

}  // namespace pim
