/*
 * Runs a private Xvfb for one test, connects to it as an Xlib client, and drives and watches the
 * program's windows through that connection. The constructor works in a fixed order: find the
 * binary, start it with a pipe, read the display number from the pipe, connect, ask for XTest. A
 * step that fails leaves its reason in failure_ and ends the constructor, so a caller has to look
 * at failure() first: the other methods use display_ without checking it. Calls that move, focus
 * or press end in sync(), so the server has handled them when they return.
 */
#include "XServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

namespace window_test {
namespace {

// Returns the first executable match in PATH order, or an empty string, which the constructor
// reports as Xvfb not being installed.
std::string findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const auto full = std::filesystem::path(dir) / name;
        if (::access(full.c_str(), X_OK) == 0)
            return full.string();
    }
    return {};
}

// Xvfb writes the display number it chose, then a line break, on the descriptor it was given.
std::string readDisplayNumber(int fd, std::chrono::milliseconds bound) {
    std::string text;
    // One deadline covers the whole loop, so a number that arrives in several pieces cannot
    // stretch the wait beyond `bound`.
    const auto end = std::chrono::steady_clock::now() + bound;
    while (text.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return {};
        pollfd p{fd, POLLIN, 0};
        // Zero means the time ran out and a negative value an error; the caller gets an empty
        // string for both.
        if (::poll(&p, 1, int(left.count())) <= 0)
            return {};
        char buf[32];
        const auto n = ::read(fd, buf, sizeof buf);
        // A read of 0 means no write end is open any more: the server ended before it wrote its
        // line.
        if (n <= 0)
            return {};
        text.append(buf, std::size_t(n));
    }
    return text.substr(0, text.find('\n'));
}

std::string windowTitle(Display* d, Window w) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    std::string title;
    // The length counts 32-bit units, so 256 allows up to 1024 bytes of title. A window without
    // this property leaves `title` empty and falls through to the older WM_NAME below.
    if (XGetWindowProperty(d, w, netName, 0, 256, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(d, w, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

// A window may go between listing it and asking about it (SDL makes short-lived ones while it
// looks for a renderer); Xlib's default handler would end the test for that.
int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

XServer::XServer(const std::string& logFile) {
    const std::string xvfb = findProgram("Xvfb");
    if (xvfb.empty()) {
        failure_ = "no X server: Xvfb is not installed (scripts/packages.txt lists xvfb)";
        return;
    }
    int fds[2];
    if (::pipe(fds) != 0) {
        failure_ = "no pipe for Xvfb's display number";
        return;
    }
    // -terminate: it ends when its last client goes, rather than waiting for another.
    const std::string screen = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
    // The "3" is the descriptor Xvfb is told to write to, so the pipe end passed as the last
    // argument has to reach the child under that number.
    server_ = std::make_unique<Process>(std::vector<std::string>{xvfb, "-displayfd", "3", "-screen", "0",
                                                                 screen, "-nolisten", "tcp", "-terminate"},
                                        std::map<std::string, std::string>{}, logFile, fds[1]);
    ::close(fds[1]);
    // Our own write end is closed before this read; were it still open, a server that died early
    // would never show as end of file and the full 20 seconds would pass.
    const std::string number = readDisplayNumber(fds[0], std::chrono::seconds(20));
    ::close(fds[0]);
    if (!server_->started() || number.empty()) {
        failure_ = "Xvfb did not start (its log: " + logFile + ")";
        return;
    }
    name_ = ":" + number;
    // Xlib keeps one error handler for the whole process, so this also covers other connections
    // the test opens.
    XSetErrorHandler(ignoreXError);
    display_ = XOpenDisplay(name_.c_str());
    if (!display_) {
        failure_ = "cannot connect to Xvfb on " + name_;
        return;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
        failure_ = "Xvfb on " + name_ + " offers no XTest extension";
}

// The connection closes here, before the members go, so Xvfb loses this client while server_ still
// exists.
XServer::~XServer() {
    if (display_)
        XCloseDisplay(display_);
}

std::optional<WindowPlace> XServer::findWindow(const std::string& title, std::chrono::milliseconds bound) {
    std::optional<WindowPlace> found;
    waitFor(
        [&] {
            Window root = 0, parent = 0;
            Window* children = nullptr;
            unsigned int n = 0;
            if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &n))
                return false;
            // XQueryTree lists children from the bottom of the stack up, so of two windows with
            // the same title the lower one is taken.
            for (unsigned int i = 0; i < n && !found; ++i) {
                XWindowAttributes a;
                if (!XGetWindowAttributes(display_, children[i], &a) || a.map_state != IsViewable)
                    continue;
                // The attributes give a position relative to the parent, which is the root here,
                // so the box is in screen coordinates, as grab() and moveTo() take them.
                if (windowTitle(display_, children[i]) == title)
                    found = WindowPlace{children[i], {a.x, a.y, a.width, a.height}};
            }
            if (children)
                XFree(children);
            return found.has_value();
        },
        bound);
    return found;
}

// Looks only at direct children of the root and wants them viewable, so a window that is hidden
// but not destroyed counts as gone.
bool XServer::windowExists(unsigned long id) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    bool exists = false;
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n; ++i) {
            XWindowAttributes a;
            if (children[i] == id && XGetWindowAttributes(display_, children[i], &a) &&
                a.map_state == IsViewable)
                exists = true;
        }
        if (children)
            XFree(children);
    }
    return exists;
}

void XServer::placeWindow(unsigned long id, Box box) {
    XMoveResizeWindow(display_, id, box.x, box.y, unsigned(box.w), unsigned(box.h));
    sync();
}

// X refuses the focus to a window that is not viewable, and ignoreXError swallows that error, so
// call this once findWindow() has returned the window.
void XServer::focus(unsigned long id) {
    XSetInputFocus(display_, id, RevertToParent, CurrentTime);
    sync();
}

void XServer::moveTo(int x, int y) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    sync();
}

void XServer::press(int x, int y) {
    moveTo(x, y);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    sync();
}

// Moves before letting go, so a press() at one point and a release() at another make a drag.
void XServer::release(int x, int y) {
    moveTo(x, y);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    sync();
}

void XServer::click(int x, int y) {
    press(x, y);
    release(x, y);
}

// Only the key itself is sent, without modifiers: "A" and "a" press the same key and neither holds
// Shift.
void XServer::key(const std::string& keysymName) {
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysymName.c_str()));
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    sync();
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    sync();
}

// The box has to lie within the screen; otherwise XGetImage gives null and the caller gets a Frame
// that was never filled in.
Frame XServer::grab(Box box) {
    Frame f;
    XImage* img = XGetImage(display_, DefaultRootWindow(display_), box.x, box.y, unsigned(box.w),
                            unsigned(box.h), AllPlanes, ZPixmap);
    if (!img)
        return f;
    f.width = box.w;
    f.height = box.h;
    f.rgb.resize(std::size_t(box.w) * box.h * 3);
    std::uint8_t* out = f.rgb.data();
    for (int y = 0; y < box.h; ++y) {
        for (int x = 0; x < box.w; ++x) {
            // The shifts expect red, green and blue in 8 bits each from the top down, as the
            // 24-bit screen gives them: 0x336699 becomes the bytes 0x33, 0x66, 0x99.
            const unsigned long p = XGetPixel(img, x, y);
            *out++ = std::uint8_t((p & img->red_mask) >> 16);
            *out++ = std::uint8_t((p & img->green_mask) >> 8);
            *out++ = std::uint8_t(p & img->blue_mask);
        }
    }
    XDestroyImage(img);
    return f;
}

// Flushes the requests and waits until the server has processed them; False keeps events that have
// arrived in the queue.
void XServer::sync() {
    XSync(display_, False);
}

}  // namespace window_test
