// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program on the X display and measures its launch as a player sees
// it: from the moment before the fork to the moment the program's first
// window is mapped, and to its first frame: the moment the screen point
// (X, Y) shows the colour R,G,B. The frame is watched through the DAMAGE
// extension: the point is read after each report that the screen changed,
// never by polling on a clock. Prints "PID MAP_MS FRAME_MS CPU_MS" as soon as
// it knows, the last being the CPU time (utime + stime, all threads) the
// program had used by its first frame, which a busy machine disturbs less
// than the wall-clock time. Then it stays the program's parent until the
// program ends, so that a script can measure the running program by its PID
// and end it with kill. A program that shows no such frame within the timeout
// prints "PID -1 -1 -1".
//
// Usage: launch_probe TIMEOUT_MS X Y R,G,B PROGRAM [ARGUMENTS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The CPU time a process has used, in milliseconds, or -1.
double cpuMs(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    FILE* file = std::fopen(path, "r");
    if (file == nullptr) {
        return -1;
    }
    char line[1024] = {};
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    // The fields after the name in parentheses: state is the 3rd field of
    // the line, utime the 14th and stime the 15th.
    const char* after = read ? std::strrchr(line, ')') : nullptr;
    unsigned long utime = 0;
    unsigned long stime = 0;
    if (after == nullptr ||
        std::sscanf(after + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime,
                    &stime) != 2) {
        return -1;
    }
    return 1e3 * static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The process id that a window's owner put into _NET_WM_PID, or -1.
long windowOwner(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None) {
        return -1;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long owner = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && count == 1 && format == 32) {
        owner = *reinterpret_cast<long*>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return owner;
}

struct Target {
    int x = 0;
    int y = 0;
    unsigned long rgb = 0;  // 0xRRGGBB
};

bool targetShown(Display* display, const Target& target) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), target.x, target.y, 1, 1,
                              AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel == target.rgb;
}

struct Launch {
    double mapMs = -1;
    double frameMs = -1;
};

// Waits for the first window of the child to be mapped and then for the
// target to show; what did not come within the timeout stays -1.
Launch awaitFirstFrame(Display* display, int damageEvent, pid_t child, const Target& target,
                       double start, int timeoutMs) {
    Launch launch;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && launch.mapMs < 0) {
                const long owner = windowOwner(display, event.xmap.window);
                if (owner == -1 || owner == child) {
                    launch.mapMs = nowMs() - start;
                }
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
                XDamageSubtract(display, damage->damage, None, None);
                if (launch.mapMs >= 0 && targetShown(display, target)) {
                    launch.frameMs = nowMs() - start;
                    return launch;
                }
            }
        }
        const double left = start + timeoutMs - nowMs();
        if (left <= 0 || waitpid(child, nullptr, WNOHANG) == child) {
            return launch;
        }
        poll(&connection, 1, static_cast<int>(std::min(left, 100.0)) + 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Target target;
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    if (argc < 6 || std::sscanf(argv[4], "%u,%u,%u", &red, &green, &blue) != 3) {
        std::fprintf(stderr, "usage: %s TIMEOUT_MS X Y R,G,B PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int timeoutMs = std::atoi(argv[1]);
    target.x = std::atoi(argv[2]);
    target.y = std::atoi(argv[3]);
    target.rgb = (red & 255U) << 16 | (green & 255U) << 8 | (blue & 255U);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "launch_probe: cannot open the display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "launch_probe: the X server has no DAMAGE extension\n");
        return 2;
    }
    // Every window that appears on the screen reports its mapping, and every
    // drawing on the screen its damage.
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XDamageCreate(display, DefaultRootWindow(display), XDamageReportNonEmpty);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("launch_probe: fork");
        return 2;
    }
    if (child == 0) {
        execvp(argv[5], argv + 5);
        std::perror("launch_probe: exec");
        _exit(127);
    }
    const Launch launch = awaitFirstFrame(display, damageEvent, child, target, start, timeoutMs);
    const double cpu = launch.frameMs < 0 ? -1.0 : cpuMs(child);
    std::printf("%d %.1f %.1f %.0f\n", static_cast<int>(child),
                launch.frameMs < 0 ? -1.0 : launch.mapMs, launch.frameMs, cpu);
    std::fflush(stdout);
    XCloseDisplay(display);

    int status = 0;
    waitpid(child, &status, 0);
    return launch.frameMs < 0 ? 1 : 0;
}
