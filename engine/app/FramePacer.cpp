#include "engine/app/FramePacer.h"

#include <algorithm>

namespace engine {

FramePacer::FramePacer(bool vsync, int refreshHz)
    : vsync_(vsync), refreshInterval_(1.0 / (refreshHz > 0 ? refreshHz : 60)) {}

bool FramePacer::capping() const {
    if (!vsync_)
        return true;
    if (count_ == 0)
        return false;
    // A present that waits for the display makes a frame last about one refresh; one that
    // returns at once leaves frames far shorter than that. The median, so one slow frame (a
    // scene loading its pictures) does not hide the rest.
    const std::size_t n = std::min(count_, kWindow);
    std::array<double, kWindow> sorted = work_;
    std::nth_element(sorted.begin(), sorted.begin() + (n - 1) / 2, sorted.begin() + n);
    return sorted[(n - 1) / 2] < 0.8 * refreshInterval_;
}

double FramePacer::afterFrame(double start, double end) {
    work_[count_ % kWindow] = std::max(0.0, end - start);
    ++count_;
    if (!capping()) {
        next_ = -1;
        return 0;
    }
    // Frames begin on a steady 1/60 s beat; a late frame starts the beat again, never catches up.
    next_ = next_ < 0 ? start + kInterval : next_ + kInterval;
    if (next_ < end)
        next_ = end;
    return next_ - end;
}

}  // namespace engine
