#pragma once
// A virtual X server of the test's own (Xvfb on the first free display) and real input to it
// through the XTest extension, as a player's mouse and keyboard would give it.
//
//   XServer x;                       // fails the test with a clear message when none starts
//   auto win = x.findWindow("Pimberly", seconds(10));
//   x.click(win->x + 100, win->y + 50);
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "Frame.h"
#include "Process.h"

typedef struct _XDisplay Display;

namespace window_test {

struct WindowPlace {
    unsigned long id = 0;
    Box box;  // on the screen
};

class XServer {
public:
    static constexpr int kScreenWidth = 1920;
    static constexpr int kScreenHeight = 1080;

    explicit XServer(const std::string& logFile);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Empty when the server runs; else why it could not start.
    [[nodiscard]] const std::string& failure() const { return failure_; }
    [[nodiscard]] const std::string& displayName() const { return name_; }

    // The first mapped top-level window whose title is `title`, once there is one.
    std::optional<WindowPlace> findWindow(const std::string& title, std::chrono::milliseconds bound);
    [[nodiscard]] bool windowExists(unsigned long id);
    // Moves and resizes a window to the box, as a player dragging its corner would (with no
    // window manager, the window takes it as it is).
    void placeWindow(unsigned long id, Box box);
    // Gives a window the keyboard, as a window manager does for a dialog that opens (there is none).
    void focus(unsigned long id);

    void moveTo(int x, int y);
    void click(int x, int y);
    void press(int x, int y);
    void release(int x, int y);
    // A key by its X keysym name ("Escape", "Return"), pressed and released.
    void key(const std::string& keysymName);

    [[nodiscard]] Frame grab(Box box);

private:
    void sync();
    std::string name_;
    std::string failure_;
    std::unique_ptr<Process> server_;
    Display* display_ = nullptr;
};

}  // namespace window_test
