#pragma once
// Keeps a window's loop at 60 frames a second when the display does not: a present that waits
// for vertical sync paces the loop by itself, but with vsync off (or asked for and not
// honoured, as on a virtual display) the loop would draw as fast as it can. Pure arithmetic on
// seconds, so it can be checked without a clock.
//
//   FramePacer pacer(vsyncAsked, refreshHz);
//   const double wait = pacer.afterFrame(frameStart, presentEnd);   // then sleep that long
#include <array>
#include <cstddef>

namespace engine {

class FramePacer {
public:
    static constexpr double kInterval = 1.0 / 60;
    // The last frames whose work times judge whether the present waits.
    static constexpr std::size_t kWindow = 30;

    // vsync: the renderer reports a present that waits for the display; refreshHz: the display's
    // rate (0 when unknown, taken as 60).
    FramePacer(bool vsync, int refreshHz);

    // After a frame's present: when its work began and when the present returned. Returns the
    // seconds to wait before the next frame begins (0 while the display paces the loop).
    double afterFrame(double start, double end);
    // True while the loop is held to 60 frames a second.
    [[nodiscard]] bool capping() const;

private:
    bool vsync_;
    double refreshInterval_;
    std::array<double, kWindow> work_{};
    std::size_t count_ = 0;
    double next_ = -1;  // when the next frame may begin; negative before the first frame
};

}  // namespace engine
