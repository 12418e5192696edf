#pragma once
// Where the journey's buttons are drawn, in design units, for a screen of design width w (the
// height is always 768), and the headless scenario that takes the reference frames of the
// journey's moments at the same places.
#include <sstream>
#include <string>

#include "Frame.h"

namespace window_test {

struct Point {
    double x = 0, y = 0;
};

struct Places {
    explicit Places(double w)
        : overlayClose{w / 2 + 360, 654},
          wheel{w / 2, 214},
          bubbleClose{0.1 * w + 0.93 * 0.8 * w + 32, 79},
          house1{600, 300},
          enter{w / 2, 131},
          home{w - 80, 698},
          settings{100, 699},
          soundTab{w / 2 + 100, 630},
          musicSwitch{w / 2 + 150, 397},
          soundSwitch{w / 2 + 150, 247},
          settingsClose{w / 2 + 431, 568},
          cat{800, 110} {}

    Point overlayClose, wheel, bubbleClose, house1, enter, home;
    Point settings, soundTab, musicSwitch, soundSwitch, settingsClose, cat;
};

inline std::string tapLine(Point p) {
    std::ostringstream s;
    s << "tap " << p.x << " " << p.y << "\n";
    return s.str();
}

// The headless journey: the same taps, a shot of each moment once it has settled.
inline std::string journeyScenario(const Places& at) {
    return "wait 5.5\nshot title_overlay\n" + tapLine(at.overlayClose) + "wait 0.5\nshot title\n" +
           tapLine(at.wheel) + "wait 1.5\nshot map_bubble\n" + tapLine(at.bubbleClose) +
           "wait 0.5\nshot map\n" + tapLine(at.house1) + "wait 1.5\nshot house_dialog\n" + tapLine(at.enter) +
           "wait 1.5\nshot study\n" + tapLine(at.home) + "wait 1.5\nshot map_again\n";
}

// inner's place within outer, both on the screen.
inline Box relative(Box inner, Box outer) {
    return {inner.x - outer.x, inner.y - outer.y, inner.w, inner.h};
}

}  // namespace window_test
