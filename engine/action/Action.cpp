/*
 * Turns elapsed seconds into progress for timed actions, and lets first-update work and instant
 * actions happen once per start.
 */
#include "engine/action/Action.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

bool Action::targetActive() const {
    return target_ && target_->isRunning();
}

FiniteTimeAction::FiniteTimeAction(float duration) : duration_(duration > 0 ? duration : 0) {
    // Written as a negation so that NaN, which fails every comparison, is logged too.
    if (!(duration >= 0))
        logError("action duration " + std::to_string(duration) + " taken as 0");
}

void FiniteTimeAction::seek(double time) {
    if (duration_ <= 0 || time + kActionTimeEpsilon >= duration_) {
        update(1);
        return;
    }
    update(static_cast<float>(std::max(0.0, time / duration_)));
}

bool FiniteTimeAction::beginOnce() {
    if (begun_)
        return false;
    begun_ = true;
    return true;
}

void ActionInstant::update(float t) {
    if (done_)
        return;
    // Set before execute(), so an update arriving from inside it returns at once.
    done_ = true;
    execute();
}

}  // namespace engine
