#pragma once
// Keeps a window's loop at the display's rate when the present does not: a present that waits for
// vertical sync paces the loop by itself, and then the pacer keeps out of its way; with vsync off
// (or asked for and not honoured, as on a virtual display) the loop would draw as fast as it can,
// and the pacer holds it to one frame a refresh. Whether the present waits is judged from the time
// between presents over a full window of frames that ran without a wait of the pacer's own (a wait
// before a frame would hide the present's), and judged again from time to time while capped.
// Pure arithmetic on the seconds it is given, so a test can drive it with a virtual clock.
//
//   FramePacer pacer(vsyncAsked, refreshHz);
//   const double wait = pacer.afterFrame(frameStart, presentEnd);   // then sleep that long
#include <array>
#include <cstddef>

namespace engine {

class FramePacer {
public:
    // The gaps between presents that judge whether the present waits for the display.
    static constexpr std::size_t kWindow = 30;
    // Seconds held to the cap before the pacer lets a window of frames run free to look again
    // (the display may pace the present by now: a window shown again, or moved to another screen).
    static constexpr double kLookAgain = 5;

    // vsync: the renderer reports a present that waits for the display; refreshHz: the display's
    // rate (0 when unknown, taken as 60).
    FramePacer(bool vsync, int refreshHz);

    // After a frame's present: when its work began and when the present returned. Returns the
    // seconds to wait before the next frame begins (0 while the display paces the loop).
    double afterFrame(double start, double end);
    // True while the pacer holds the loop to one frame a refresh.
    [[nodiscard]] bool capping() const { return capping_; }
    // One refresh of the display: the cap's interval.
    [[nodiscard]] double interval() const { return interval_; }

private:
    [[nodiscard]] bool presentWaits() const;
    void startCapping(double end);
    double beat(double start, double end);

    bool vsync_;
    double interval_;
    bool capping_;
    std::array<double, kWindow> gaps_{};
    std::size_t gapCount_ = 0;  // gaps measured since the pacer last let the loop run free
    double lastPresent_ = -1;   // the previous present, when no wait of the pacer's followed it
    double cappedSince_ = 0;
    double next_ = -1;  // when the next frame may begin; negative when the beat starts anew
};

}  // namespace engine
