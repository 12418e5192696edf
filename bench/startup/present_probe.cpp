// Preloaded into a program under measure: the first time a finished frame is read back (the
// game's headless screenshot, the bare SDL program's check of its frame), it writes the
// monotonic clock in nanoseconds to the file PIM_PROBE_OUT and ends the process at once, so
// neither writing the picture nor shutting down counts.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" __attribute__((visibility("default"))) int SDL_RenderReadPixels(void*, const void*, unsigned,
                                                                           void*, int) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (const char* out = std::getenv("PIM_PROBE_OUT")) {
        char line[32];
        const int n = std::snprintf(line, sizeof line, "%lld\n",
                                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        const int fd = ::open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            (void)!::write(fd, line, static_cast<size_t>(n));
            ::close(fd);
        }
    }
    _exit(0);
}
