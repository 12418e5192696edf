/*
 * Gives a test its own folder and X server, takes reference shots from a headless run of the game,
 * and compares the game's window with them. SetUp fills dir_ and x_, which the rest builds on, and
 * headless must run before reference or shows can find a shot. The two kinds of run keep separate
 * data folders, so neither sees what the other saved.
 */
#include "WindowFixture.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

namespace window_test {

void WindowTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised suites have a slash in their name: Sizes/WindowSize becomes Sizes_WindowSize,
    // one folder instead of two.
    for (char& c : name)
        if (c == '/')
            c = '_';
    dir_ = std::string(PIM_WORK_DIR) + "/" + name + "/";
    std::error_code ec;
    // The game's log is opened for appending, so lines left from an earlier run would be counted
    // again.
    fs::remove_all(dir_, ec);
    fs::create_directories(dir_, ec);
    x_ = std::make_unique<XServer>(dir_ + "xvfb.log");
    ASSERT_EQ(x_->failure(), "") << "the window tests need an X server of their own";
}

void WindowTest::headless(const std::string& scenario, const std::string& size) {
    const std::string file = dir_ + "reference.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game starts.
    std::ofstream(file) << scenario;
    const std::string log = dir_ + "reference.log";
    Process p({PIM_GAME_BIN, "--headless", "--res", PIM_RES_DIR, "--scenario", file, "--shots",
               dir_ + "reference", "--data-dir", dir_ + "reference-data", "--fresh-data", "--size", size},
              {{"SDL_AUDIODRIVER", "dummy"}, {"SDL_VIDEODRIVER", "dummy"}}, log);
    const auto code = p.waitExit(kBound * 3);
    // A time-out gives no code and fails here too. The assertion leaves only this method; the
    // calling test goes on.
    ASSERT_EQ(code, 0) << "the headless reference run failed; its log: " << log;
}

Frame WindowTest::reference(const std::string& shot) const {
    return Frame::load(dir_ + "reference/" + shot + ".png");
}

std::unique_ptr<GameWindow> WindowTest::start(std::vector<std::string> options,
                                              std::map<std::string, std::string> env) {
    // Keeps a driver the caller chose, such as "disk".
    env.try_emplace("SDL_AUDIODRIVER", "dummy");
    // A second start in one test finds the data the first one saved, and its log follows on in the
    // same file.
    auto game = std::make_unique<GameWindow>(*x_, dir_, std::move(options), env);
    EXPECT_EQ(game->failure(), "");
    return game;
}

bool WindowTest::shows(GameWindow& game, const std::string& shot, double maxShare, Box box) {
    const Frame ref = reference(shot);
    if (ref.empty()) {
        ADD_FAILURE() << "no reference shot " << shot;
        return false;
    }
    double share = 1;
    const bool shown = game.waitScreen(ref, box, shot, maxShare, share);
    std::cout << "frame " << shot << ": " << share * 100 << "% of the pixels differ\n";
    EXPECT_TRUE(shown) << "the window never showed " << shot << ": " << share * 100
                       << "% of its pixels differ (see " << dir_ << "shots/" << shot << ".png)\n"
                       << game.tail();
    return shown;
}

}  // namespace window_test
