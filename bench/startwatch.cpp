// SPDX-License-Identifier: MIT
// Start-up as the user sees it: starts a program and watches the X server for the moment its
// top-level window is mapped, then reads the moment of its first complete paint and its
// private memory then from the program's own output (PEGRAIL_QUIT_AFTER_FIRST_PAINT), and its
// peak memory when it has ended.
// Usage: startwatch [--paint-only] PROGRAM [ARGUMENTS...]
// Prints "MAP_MS PAINT_MS PEAK_KIB PRIVATE_KIB PRIVATE_DIRTY_KIB", times counted from just
// before exec. With --paint-only no X server is watched (a native Wayland window is no X
// window), and MAP_MS is the paint's.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>

namespace {

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The process that owns a window, as the window says (_NET_WM_PID); 0 when it does not say,
// -1 when the window is gone already.
long windowPid(Display* display, Window window, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
        != Success)
        return -1;
    if (data && format == 32 && count == 1) {
        long value = 0;
        std::memcpy(&value, data, sizeof value);
        pid = value;
    }
    if (data)
        XFree(data);
    return pid;
}

// A window made and gone between our hearing of it and our questions about it is no error.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool paintOnly = argc > 1 && std::strcmp(argv[1], "--paint-only") == 0;
    if (argc < (paintOnly ? 3 : 2)) {
        std::fprintf(stderr, "usage: startwatch [--paint-only] PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    if (paintOnly)
        ++argv;
    Display* display = paintOnly ? nullptr : XOpenDisplay(nullptr);
    if (!display && !paintOnly) {
        std::fprintf(stderr, "startwatch: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = display ? DefaultRootWindow(display) : None;
    const Atom pidAtom = display ? XInternAtom(display, "_NET_WM_PID", False) : None;
    if (display) {
        // Windows made on the root; each new one is then watched for its own map, wherever a
        // window manager puts it.
        XSelectInput(display, root, SubstructureNotifyMask);
        XSync(display, False);
    }

    int output[2];
    if (pipe(output) != 0)
        return 1;
    const long long start = nowNs();
    const pid_t child = fork();
    if (child == 0) {
        close(output[0]);
        dup2(output[1], STDOUT_FILENO);
        close(output[1]);
        if (display)
            close(ConnectionNumber(display));
        execv(argv[1], argv + 1);
        std::fprintf(stderr, "startwatch: cannot start %s: %s\n", argv[1], std::strerror(errno));
        _exit(127);
    }
    close(output[1]);

    std::set<Window> created;
    long long mapped = 0;
    const int connection = display ? ConnectionNumber(display) : -1;
    while (display && !mapped) {
        if (XPending(display) == 0) {
            // Ended (not reaped yet, for its peak memory below): the events still on their
            // way from the server decide.
            siginfo_t ended{};
            if (waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOHANG | WNOWAIT) == 0
                && ended.si_pid == child) {
                XSync(display, False);
                if (XPending(display) > 0)
                    continue;
                std::fprintf(stderr, "startwatch: %s ended without mapping a window\n", argv[1]);
                return 1;
            }
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(connection, &readable);
            timeval wait{0, 20000};
            select(connection + 1, &readable, nullptr, nullptr, &wait);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            const Window window = event.xcreatewindow.window;
            created.insert(window);
            XSelectInput(display, window, StructureNotifyMask);
            // Mapped before we listened (a busy machine): count it now, a little late.
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state != IsUnmapped
                && windowPid(display, window, pidAtom) == child)
                mapped = nowNs();
        } else if (event.type == MapNotify && created.count(event.xmap.window)) {
            // A window made since the start and gone before we could ask (a very busy machine,
            // a program quick to end) was the program's: window managers make theirs on a map.
            const long long at = nowNs();
            const long pid = windowPid(display, event.xmap.window, pidAtom);
            if (pid == child || pid == -1)
                mapped = at;
        }
    }

    std::string text;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(output[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(got));
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    long long painted = 0;
    long long privateKiB = 0;
    long long privateDirtyKiB = 0;
    if (std::sscanf(text.c_str(), "%lld %lld %lld", &painted, &privateKiB, &privateDirtyKiB) != 3 || painted <= 0) {
        std::fprintf(stderr, "startwatch: %s reported no paint and memory\n", argv[1]);
        return 1;
    }
    if (paintOnly)
        mapped = painted;
    std::printf("%.3f %.3f %ld %lld %lld\n", static_cast<double>(mapped - start) / 1e6,
                static_cast<double>(painted - start) / 1e6, usage.ru_maxrss, privateKiB, privateDirtyKiB);
    if (display)
        XCloseDisplay(display);
    return 0;
}
