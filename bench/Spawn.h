#pragma once
// Starts a program under measure, quiet (its output to /dev/null), with variables of the bench's
// own before the environment (one that the bench sets replaces the inherited one).
#include <fcntl.h>
#include <spawn.h>

#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace bench {

// The child's pid, or -1 when it cannot be started. A workDir other than "" is its folder.
inline pid_t spawnQuiet(std::vector<std::string> args, std::vector<std::string> env,
                        const std::string& workDir = {}) {
    const size_t own = env.size();
    for (char** e = environ; *e; ++e) {
        const std::string_view inherited(*e);
        const std::string_view key = inherited.substr(0, inherited.find('=') + 1);
        bool replaced = false;
        for (size_t i = 0; i < own; ++i)
            replaced = replaced || std::string_view(env[i]).starts_with(key);
        if (!replaced)
            env.emplace_back(inherited);
    }
    std::vector<char*> argv, envp;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    if (!workDir.empty())
        posix_spawn_file_actions_addchdir_np(&quiet, workDir.c_str());
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    return spawned == 0 ? pid : -1;
}

}  // namespace bench
