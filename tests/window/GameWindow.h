#pragma once
// The game binary in a window of the test's own X server, driven as a player would drive it:
// pointer clicks at design points turned into screen pixels the way the window draws them,
// keys, pictures of the window, and the game's log.
//
//   GameWindow game(x, dir, {"--size", "1366x768"}, {{"SDL_RENDER_DRIVER", "software"}});
//   ASSERT_TRUE(game.waitLog("MapScene: offset 0"));
//   game.tap(512, 214);
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Frame.h"
#include "Process.h"
#include "XServer.h"

namespace window_test {

using std::chrono::milliseconds;
using std::chrono::seconds;

// Generous: the window runs in real time on a machine that may be busy with a parallel build.
constexpr milliseconds kBound = seconds(20);

class GameWindow {
public:
    GameWindow(XServer& x, const std::string& dir, std::vector<std::string> options,
               const std::map<std::string, std::string>& env);

    // Empty when the window is up; else why not.
    [[nodiscard]] const std::string& failure() const { return failure_; }
    [[nodiscard]] const WindowPlace& place() const { return place_; }

    void tap(double designX, double designY);
    void key(const std::string& keysymName);
    void resize(int width, int height);

    [[nodiscard]] Frame grab() { return x_.grab(place_.box); }
    // Waits until the window matches the reference in its box (all of it when empty) within
    // maxShare, saving the last look as DIR/shots/NAME.png; `share` is the last share seen.
    bool waitScreen(const Frame& reference, Box box, const std::string& name, double maxShare, double& share);

    [[nodiscard]] std::string log() const;
    [[nodiscard]] int count(const std::string& text) const;
    bool waitLog(const std::string& text, int times = 1, milliseconds bound = kBound);
    [[nodiscard]] std::string tail() const;  // the log's end, for failure messages

    Process& process() { return *process_; }

private:
    XServer& x_;
    std::string dir_;
    std::string logFile_;
    std::string failure_;
    std::unique_ptr<Process> process_;
    WindowPlace place_;
};

}  // namespace window_test
