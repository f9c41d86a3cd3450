// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/usable_cpus.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <string>

namespace match {

namespace {

// The first line of a small kernel file, of its first 256 characters.
std::string firstLine(const std::string& path) {
    std::ifstream file(path);
    std::string text(256, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text.substr(0, text.find('\n'));
}

std::optional<std::uint64_t> numberOf(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The control group (version 2) this process belongs to, as its path under
// /sys/fs/cgroup: the "0::" line of /proc/self/cgroup.
std::optional<std::string> ownGroup() {
    std::ifstream file("/proc/self/cgroup");
    std::string line;
    for (int lines = 0; lines < 64 && std::getline(file, line); ++lines) {
        if (line.starts_with("0::/") && line.find("..") == std::string::npos) {
            return line.substr(3);
        }
    }
    return std::nullopt;
}

// The smallest quota of the process's group and the groups above it: each
// one limits all the groups below it.
std::optional<unsigned> groupQuotaCpus() {
    const std::optional<std::string> group = ownGroup();
    if (!group) {
        return std::nullopt;
    }
    std::optional<unsigned> least;
    for (std::string path = *group; !path.empty(); path.resize(path.rfind('/'))) {
        if (const std::optional<unsigned> cpus =
                cpusOfQuota(firstLine("/sys/fs/cgroup" + path + "/cpu.max"))) {
            least = std::min(least.value_or(*cpus), *cpus);
        }
    }
    return least;
}

unsigned affinityCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0) {
        return 1;
    }
    return static_cast<unsigned>(CPU_COUNT(&set));
}

}  // namespace

std::optional<unsigned> cpusOfQuota(std::string_view cpuMax) {
    const std::size_t space = cpuMax.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> quota = numberOf(cpuMax.substr(0, space));
    const std::optional<std::uint64_t> period = numberOf(cpuMax.substr(space + 1));
    if (!quota || !period || *period == 0 || *quota == 0) {
        return std::nullopt;
    }
    const std::uint64_t cpus = std::min<std::uint64_t>((*quota + *period - 1) / *period, 4096);
    return static_cast<unsigned>(cpus);
}

unsigned usableCpus() {
    unsigned cpus = affinityCpus();
    if (const std::optional<unsigned> quota = groupQuotaCpus()) {
        cpus = std::min(cpus, *quota);
    }
    return std::max(1U, cpus);
}

}  // namespace match
