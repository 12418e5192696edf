#pragma once
// What every window test shares: a work folder of its own under the build tree (kept after the
// run, with the screen pictures and logs, for a look when a test fails), its own X server, and
// headless reference frames of the same moments.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameWindow.h"
#include "XServer.h"

namespace window_test {

// A share of differing pixels that a frame of the same moment stays under (docs/window-tests.md).
constexpr double kSameMoment = 0.03;

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Runs the scenario text headless at the given size; its shots go to DIR/reference/.
    // Fails the test when the run fails.
    void headless(const std::string& scenario, const std::string& size = "1024x768");
    [[nodiscard]] Frame reference(const std::string& shot) const;

    std::unique_ptr<GameWindow> start(std::vector<std::string> options = {},
                                      std::map<std::string, std::string> env = {});

    // Waits until the window shows the reference shot, in the box when one is given; a failure
    // says what differed.
    bool shows(GameWindow& game, const std::string& shot, double maxShare = kSameMoment, Box box = {});

    std::string dir_;  // with a trailing '/'
    std::unique_ptr<XServer> x_;
};

}  // namespace window_test
