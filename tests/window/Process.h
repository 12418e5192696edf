#pragma once
// A child process started without a shell, its standard output and error going to one file.
// The destructor ends it (SIGTERM, then SIGKILL) when it still runs; it also ends when the test
// process does.
//
//   Process p({"/usr/bin/Xvfb", "-displayfd", "3"}, {{"DISPLAY", ":7"}}, "/tmp/x.log");
//   if (auto code = p.waitExit(std::chrono::seconds(5))) ...
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace window_test {

class Process {
public:
    // extraFd: a descriptor handed to the child as descriptor 3 (-1 for none).
    Process(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
            const std::string& outputFile, int extraFd = -1);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    [[nodiscard]] bool started() const { return pid_ > 0; }
    [[nodiscard]] bool running();
    // The exit code once it has ended within the bound (128 + signal when killed by one).
    std::optional<int> waitExit(std::chrono::milliseconds bound);
    void terminate();

private:
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};

// Polls pred every 20 ms until it holds or the bound has passed.
bool waitFor(const std::function<bool()>& pred, std::chrono::milliseconds bound);

}  // namespace window_test
