#include "engine/app/FramePacer.h"

#include <algorithm>

namespace engine {

FramePacer::FramePacer(bool vsync, int refreshHz)
    : vsync_(vsync), interval_(1.0 / (refreshHz > 0 ? refreshHz : 60)), capping_(!vsync) {}

bool FramePacer::presentWaits() const {
    // A present that waits for the display leaves a refresh or more between presents, whatever
    // the frame's work; one that returns at once leaves only the work. The median, so that a few
    // slow frames (a scene loading its pictures) or a few quick ones (a driver filling its queue)
    // do not decide.
    std::array<double, kWindow> sorted = gaps_;
    const auto middle = sorted.begin() + kWindow / 2;
    std::nth_element(sorted.begin(), middle, sorted.end());
    return *middle >= 0.8 * interval_;
}

void FramePacer::startCapping(double end) {
    capping_ = true;
    cappedSince_ = end;
    lastPresent_ = -1;
    next_ = -1;
}

double FramePacer::afterFrame(double start, double end) {
    if (!vsync_)
        return beat(start, end);
    if (capping_) {
        if (end - cappedSince_ < kLookAgain)
            return beat(start, end);
        // Look again: the frames from here on run free until a window of them has been measured.
        capping_ = false;
        gapCount_ = 0;
        lastPresent_ = end;
        return 0;
    }
    if (lastPresent_ >= 0) {
        gaps_[gapCount_ % kWindow] = end - lastPresent_;
        ++gapCount_;
    }
    lastPresent_ = end;
    if (gapCount_ < kWindow || presentWaits())
        return 0;
    startCapping(end);
    return beat(start, end);
}

double FramePacer::beat(double start, double end) {
    // Frames begin one refresh apart; a late frame starts the beat again, never catches up.
    next_ = next_ < 0 ? start + interval_ : next_ + interval_;
    if (next_ < end)
        next_ = end;
    return next_ - end;
}

}  // namespace engine
