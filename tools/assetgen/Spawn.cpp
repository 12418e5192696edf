/*
 * Starts a program with posix_spawnp, optionally feeds it input through a pipe, and waits for it
 * to end. Without input the child reads /dev/null, so it cannot wait on the terminal.
 */
#include "tools/assetgen/Spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>

extern char** environ;

int runProgram(const std::vector<std::string>& argv, const std::string& input) {
    std::vector<char*> args;
    for (const auto& a : argv) {
        // These pointers borrow the caller's strings, so argv must stay unchanged until the spawn.
        // It must also hold at least the program name.
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);

    int pipeFds[2] = {-1, -1};
    // Close-on-exec keeps the child from inheriting the write end, which would stop it from ever
    // seeing end of input.
    if (!input.empty() && pipe2(pipeFds, O_CLOEXEC) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (input.empty()) {
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[0], 0);
    }
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (!input.empty()) {
        close(pipeFds[0]);
    }
    if (rc != 0) {
        if (!input.empty()) {
            close(pipeFds[1]);
        }
        return -1;
    }
    if (!input.empty()) {
        // A child that stops reading early must not kill us with SIGPIPE.
        signal(SIGPIPE, SIG_IGN);
        size_t done = 0;
        while (done < input.size()) {
            ssize_t n = write(pipeFds[1], input.data() + done, input.size() - done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                break;
            }
            done += static_cast<size_t>(n);
        }
        // Closing signals end of input. It must come before the wait, or a child that reads to the
        // end would never exit.
        close(pipeFds[1]);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    // A child ended by a signal has no exit status and reports -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool haveProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        std::filesystem::path p = std::filesystem::path(dir) / name;
        if (access(p.c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}
