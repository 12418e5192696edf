#pragma once
// One native alert as the device showed it: its texts, and the button that answered it
// (1 for the first button; 0 while it waits for an answer).
#include <string>
#include <vector>

namespace engine {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    int answer = 0;

    [[nodiscard]] bool pending() const { return answer == 0; }
};

}  // namespace engine
