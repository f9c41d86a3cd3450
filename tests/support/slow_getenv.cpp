// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the program (LD_PRELOAD), this makes a race on the process
// environment happen every time instead of once in a thousand starts.
//
// The C library's setenv of a new name moves the array of variables and
// frees the old one; a getenv that has already taken the old array reads
// freed memory. A real getenv is over in a microsecond, so the window is
// tiny. Here getenv on any thread but the first takes the array, then waits
// two milliseconds before reading it, as if preempted at the worst moment:
// an array freed meanwhile is read, and the program crashes as it would on
// an unlucky start. And so that the race is caught even when the old array
// happens to survive, a setenv, unsetenv or putenv while another thread is
// inside getenv ends the program at once, with a message naming the variable.

#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" char** environ;

namespace {

std::atomic<int> readers{0};

bool onFirstThread() {
    return syscall(SYS_gettid) == getpid();
}

void failIfRead(const char* what, const char* name) {
    if (readers.load() > 0) {
        std::fprintf(stderr, "slow_getenv: %s(%s) while another thread reads the environment\n",
                     what, name ? name : "");
        std::abort();
    }
}

template <typename Function>
Function next(const char* symbol) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, symbol));
}

}  // namespace

extern "C" {

char* getenv(const char* name) {
    readers.fetch_add(1);
    char** entries = environ;
    if (!onFirstThread()) {
        usleep(2000);
    }
    const std::size_t length = std::strlen(name);
    char* value = nullptr;
    for (; entries != nullptr && *entries != nullptr; ++entries) {
        if (std::strncmp(*entries, name, length) == 0 && (*entries)[length] == '=') {
            value = *entries + length + 1;
            break;
        }
    }
    readers.fetch_sub(1);
    return value;
}

int setenv(const char* name, const char* value, int overwrite) {
    failIfRead("setenv", name);
    static const auto real = next<int (*)(const char*, const char*, int)>("setenv");
    return real(name, value, overwrite);
}

int unsetenv(const char* name) {
    failIfRead("unsetenv", name);
    static const auto real = next<int (*)(const char*)>("unsetenv");
    return real(name);
}

int putenv(char* assignment) {
    failIfRead("putenv", assignment);
    static const auto real = next<int (*)(char*)>("putenv");
    return real(assignment);
}

}  // extern "C"
