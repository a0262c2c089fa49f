// Starts a program and reports how long it took until its first top-level
// window was mapped, and its peak resident memory (VmHWM) half a second
// later; then ends it. One line on standard output: "<ms to map> <peak KiB>".
//   korvale_map_watch <program> [arguments...]
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

long peakKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Waits for a MapNotify of a window that is not override-redirect (menus
// and tooltips are); with a window manager that is the frame of the window.
bool waitForMap(Display* display, pid_t pid)
{
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return true;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return false;
        fd_set read;
        FD_ZERO(&read);
        FD_SET(fd, &read);
        timeval tick { 0, 20000 };
        select(fd + 1, &read, nullptr, nullptr, &tick);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program> [arguments...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    const bool mapped = waitForMap(display, pid);
    const auto mappedAt = std::chrono::steady_clock::now();
    if (!mapped) {
        std::fprintf(stderr, "%s ended before mapping a window\n", argv[1]);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long peak = peakKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("%.3f %ld\n", std::chrono::duration<double, std::milli>(mappedAt - start).count(), peak);
    return 0;
}
