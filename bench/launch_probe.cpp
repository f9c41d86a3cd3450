// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program on the X display and measures its launch as a player sees
// it: from the moment before the fork to the moment the program's first
// window is mapped. Prints "PID MILLISECONDS CPU_MILLISECONDS" as soon as it
// knows, the last being the CPU time (utime + stime, all threads) the program
// had used by then, which a busy machine disturbs less than the wall-clock
// time. Then it stays the program's parent until the program ends, so that a
// script can measure the running program by its PID and end it with kill. A
// program that maps no window within the timeout prints "PID -1 -1".
//
// Usage: launch_probe TIMEOUT_MS PROGRAM [ARGUMENTS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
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

// Waits for the first window of the child to be mapped; -1 when none comes.
double awaitFirstWindow(Display* display, pid_t child, double start, int timeoutMs) {
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify) {
                continue;
            }
            const long owner = windowOwner(display, event.xmap.window);
            if (owner == -1 || owner == child) {
                return nowMs() - start;
            }
        }
        const double left = start + timeoutMs - nowMs();
        if (left <= 0 || waitpid(child, nullptr, WNOHANG) == child) {
            return -1;
        }
        poll(&connection, 1, static_cast<int>(std::min(left, 100.0)) + 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TIMEOUT_MS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int timeoutMs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "launch_probe: cannot open the display\n");
        return 2;
    }
    // Every window that appears on the screen reports its mapping.
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("launch_probe: fork");
        return 2;
    }
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror("launch_probe: exec");
        _exit(127);
    }
    const double ms = awaitFirstWindow(display, child, start, timeoutMs);
    std::printf("%d %.1f %.0f\n", static_cast<int>(child), ms, ms < 0 ? -1.0 : cpuMs(child));
    std::fflush(stdout);
    XCloseDisplay(display);

    int status = 0;
    waitpid(child, &status, 0);
    return ms < 0 ? 1 : 0;
}
