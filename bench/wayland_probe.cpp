// Starts a program as a Wayland client and reports how long it took until its first window
// was given to the compositor with its first frame, and its peak memory:
//   wayland_probe COMMAND [ARGUMENTS...]
// prints "toplevel_ms drawn_ms peak_rss_kib": the moment the program asked for its first
// toplevel, and the moment it committed a buffer to a surface (its first frame), read from its
// own protocol traffic (WAYLAND_DEBUG), which costs both programs compared the same. The
// program is then ended. Exit status 1 when no frame came.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The surface a request line names, as "wl_surface@N", or empty.
std::string surfaceOf(const std::string &line)
{
    const auto at = line.find("-> wl_surface@");
    if (at == std::string::npos)
        return {};
    const auto end = line.find('.', at);
    return line.substr(at + 3, end - at - 3);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: wayland_probe COMMAND [ARGUMENTS...]\n");
        return 2;
    }
    int traffic[2];
    if (pipe(traffic) != 0)
        return 2;
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(traffic[1], STDERR_FILENO);
        close(traffic[0]);
        setenv("WAYLAND_DEBUG", "1", 1);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    close(traffic[1]);

    double toplevelAt = -1;
    double drawnAt = -1;
    std::string pending; // the text read but not yet a whole line
    std::string attached; // the surface that was last given a buffer
    char buffer[65536];
    while (drawnAt < 0 && millisecondsSince(start) < 30000) {
        pollfd wait{traffic[0], POLLIN, 0};
        if (poll(&wait, 1, 100) <= 0)
            continue;
        const ssize_t count = read(traffic[0], buffer, sizeof buffer);
        if (count <= 0)
            break;
        pending.append(buffer, static_cast<std::size_t>(count));
        std::size_t from = 0;
        for (std::size_t end; drawnAt < 0 && (end = pending.find('\n', from)) != std::string::npos;
             from = end + 1) {
            const std::string line = pending.substr(from, end - from);
            if (toplevelAt < 0 && line.find(".get_toplevel(") != std::string::npos)
                toplevelAt = millisecondsSince(start);
            else if (line.find(".attach(wl_buffer@") != std::string::npos)
                attached = surfaceOf(line);
            else if (toplevelAt >= 0 && !attached.empty() && line.find(".commit()") != std::string::npos
                && surfaceOf(line) == attached)
                drawnAt = millisecondsSince(start);
        }
        pending.erase(0, from);
    }

    kill(child, SIGTERM);
    close(traffic[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (drawnAt < 0) {
        std::fprintf(stderr, "wayland_probe: %s showed no window\n", argv[1]);
        return 1;
    }
    std::printf("%.1f %.1f %ld\n", toplevelAt, drawnAt, usage.ru_maxrss);
    return 0;
}
