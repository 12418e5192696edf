#pragma once
// Standard tools (zip, bsdtar, 7z, ffmpeg, python3) run by tests to make their files at test time.
// A missing tool is a failed test, never a skipped one: scripts/packages.txt lists them.
#include <spawn.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

namespace engine::test {

// Runs a shell script; true when it exits with 0.
inline bool runShell(const std::string& script) {
    std::string sh = "sh", c = "-c", body = script;
    char* argv[] = {sh.data(), c.data(), body.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "sh", nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline bool haveTool(const std::string& name) {
    return runShell("command -v " + name + " >/dev/null 2>&1");
}

}  // namespace engine::test
