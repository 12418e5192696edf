/*
 * Starts a child with fork and execve and follows it until its exit code is known. The child is
 * reaped in running(), which waitExit polls and terminate goes through. Once the code is stored
 * the pid is neither waited for nor signalled again, as the system may give that number to another
 * process.
 */
#include "Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace window_test {

Process::Process(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                 const std::string& outputFile, int extraFd) {
    // Keyed by name, so a variable in env replaces the inherited one instead of standing beside
    // it.
    std::map<std::string, std::string> merged;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        const auto eq = kv.find('=');
        if (eq != std::string::npos)
            merged[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    for (const auto& [k, v] : env)
        merged[k] = v;
    std::vector<std::string> envText;
    for (const auto& [k, v] : merged)
        envText.push_back(k + "=" + v);

    // These point into argv and envText, which must stay unchanged until execve. They are built
    // before the fork, so the child need not allocate memory.
    std::vector<char*> args, envp;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (auto& e : envText)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    const int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (out < 0)
        return;
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Its own process group, so that ending it ends what it started (xkbcomp under Xvfb),
        // and it ends with the test: a test killed by ctest's time-out leaves nothing running.
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Had the parent ended before prctl took hold, no signal would come; a changed parent pid
        // tells.
        if (::getppid() != parent)
            ::_exit(127);
        ::dup2(out, 1);
        ::dup2(out, 2);
        if (extraFd >= 0)
            ::dup2(extraFd, 3);
        ::execve(args[0], args.data(), envp.data());
        ::_exit(127);
    }
    ::close(out);
    // A failed execve still counts as started; it shows later as exit code 127.
    if (pid > 0)
        pid_ = pid;
}

Process::~Process() {
    terminate();
}

bool Process::running() {
    if (pid_ <= 0 || exitCode_)
        return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        // A child ended by SIGKILL (9) gives 137.
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    return true;
}

std::optional<int> Process::waitExit(std::chrono::milliseconds bound) {
    waitFor([&] { return !running(); }, bound);
    return exitCode_;
}

void Process::terminate() {
    if (!running())
        return;
    ::kill(-pid_, SIGTERM);
    // Tests whether there is a code, not its value, so an exit with 0 counts as ended.
    if (waitExit(std::chrono::seconds(3)))
        return;
    ::kill(-pid_, SIGKILL);
    waitExit(std::chrono::seconds(3));
}

bool waitFor(const std::function<bool()>& pred, std::chrono::milliseconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (true) {
        // Asked before the clock, so pred runs at least once even with a bound of zero.
        if (pred())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace window_test
