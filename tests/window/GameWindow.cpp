/*
 * Runs the game as a child process on the given X server, finds its window and turns design points
 * into clicks there. Taps, keys and grabs all go by the box in place_, which is set when the
 * window is found and again by resize. What the game did is read back from its log, reread whole
 * at each call, or from grabs compared with a reference.
 */
#include "GameWindow.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace window_test {

GameWindow::GameWindow(XServer& x, const std::string& dir, std::vector<std::string> options,
                       const std::map<std::string, std::string>& env)
    : x_(x), dir_(dir), logFile_(dir + "game.log") {
    std::vector<std::string> argv{PIM_GAME_BIN, "--res", PIM_RES_DIR, "--data-dir", dir + "data"};
    argv.insert(argv.end(), options.begin(), options.end());
    auto fullEnv = env;
    // Set after the copy of env, so that it wins over a DISPLAY given there.
    fullEnv["DISPLAY"] = x.displayName();
    process_ = std::make_unique<Process>(argv, fullEnv, logFile_);
    if (!process_->started()) {
        failure_ = std::string("cannot start ") + PIM_GAME_BIN;
        return;
    }
    auto place = x.findWindow("Pimberly", kBound);
    if (!place) {
        // The object stays usable for its log, but place_ keeps its default, so callers check
        // failure() before driving the window.
        failure_ = "the game opened no window on " + x.displayName() + "\n" + tail();
        return;
    }
    place_ = *place;
}

void GameWindow::tap(double designX, double designY) {
    // Design y points up from the bottom, screen y down. In a box 900 high k is 1.171875, so (512,
    // 214) lands 600 right of and 649 below the box's corner.
    const double k = place_.box.h / 768.0;
    const int px = place_.box.x + int(std::lround(designX * k));
    const int py = place_.box.y + int(std::lround((768.0 - designY) * k));
    x_.click(px, py);
}

void GameWindow::key(const std::string& keysymName) {
    x_.moveTo(place_.box.x + place_.box.w / 2, place_.box.y + place_.box.h / 2);
    x_.focus(place_.id);
    x_.key(keysymName);
}

void GameWindow::resize(int width, int height) {
    // Centred, so that it stays on the screen.
    place_.box = {(XServer::kScreenWidth - width) / 2, (XServer::kScreenHeight - height) / 2, width, height};
    x_.placeWindow(place_.id, place_.box);
}

bool GameWindow::waitScreen(const Frame& reference, Box box, const std::string& name, double maxShare,
                            double& share) {
    if (box.w == 0)
        box = {0, 0, reference.width, reference.height};
    // The same part of the window, at the window's own pixel size.
    const double k = double(place_.box.h) / reference.height;
    // Scaled by height alone: a 1024 x 768 reference covers 1200 x 900 of a 1600 x 900 window, and
    // the rest is not compared.
    const Box seen{int(box.x * k), int(box.y * k), int(box.w * k), int(box.h * k)};
    Frame last;
    const bool ok = waitFor(
        [&] {
            last = grab();
            share = differingShare(last, seen, reference, box);
            return share <= maxShare;
        },
        kBound);
    // Both pictures are written on a match too, and a failed save does not change the answer.
    last.save(dir_ + "shots/" + name + ".png");
    differences(resampled(last, seen, reference, box), reference)
        .save(dir_ + "shots/" + name + "-differences.png");
    return ok;
}

std::string GameWindow::log() const {
    std::ifstream in(logFile_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int GameWindow::count(const std::string& text) const {
    const std::string all = log();
    int n = 0;
    // Matches do not overlap; text must not be empty, or the search would not move on.
    for (auto pos = all.find(text); pos != std::string::npos; pos = all.find(text, pos + text.size()))
        ++n;
    return n;
}

bool GameWindow::waitLog(const std::string& text, int times, milliseconds bound) {
    // Counts from the log's start, so waiting for a repeat needs a higher `times`. A line
    // "MapScene: offset 0 kept" also counts for "MapScene: offset 0".
    return waitFor([&] { return count(text) >= times; }, bound);
}

std::string GameWindow::tail() const {
    const std::string all = log();
    return "--- game log (end) ---\n" + (all.size() > 3000 ? all.substr(all.size() - 3000) : all);
}

}  // namespace window_test
