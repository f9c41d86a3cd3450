// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

namespace match {

// How many CPUs this process may keep busy at once: those of its affinity
// mask (taskset), fewer where its control group's quota (cpu.max) allows
// less time, at least 1. The machine's core count says nothing of either.
unsigned usableCpus();

// The CPUs a control group's cpu.max line ("QUOTA PERIOD" in microseconds,
// or "max PERIOD") gives, rounded up: nothing for no quota, and for a line
// that does not read as one.
std::optional<unsigned> cpusOfQuota(std::string_view cpuMax);

}  // namespace match
