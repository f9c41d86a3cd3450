// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How many workers the review may start: the CPUs of the affinity mask, and
// a control group's quota where one is set.
#include "match/usable_cpus.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <optional>
#include <string_view>

namespace {

TEST(UsableCpus, AQuotaLineGivesItsCpusRoundedUp) {
    const struct {
        std::string_view line;
        std::optional<unsigned> cpus;
    } cases[] = {
        {"200000 100000", 2U},
        {"150000 100000", 2U},  // one and a half CPUs keep two workers busy
        {"50000 100000", 1U},
        {"100000 100000", 1U},
        {"max 100000", std::nullopt},
        {"0 100000", std::nullopt},
        {"100000 0", std::nullopt},
        {"100000", std::nullopt},
        {"", std::nullopt},
        {"-5 100000", std::nullopt},
        {"2e5 100000", std::nullopt},
        {"18446744073709551615 1", 4096U},  // bounded, never a wrapped count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(match::cpusOfQuota(c.line), c.cpus);
    }
}

// The affinity mask is the calling thread's: pinned to one CPU, then to two,
// the count follows it, whatever the machine has.
TEST(UsableCpus, FollowTheAffinityMask) {
    cpu_set_t original;
    ASSERT_EQ(sched_getaffinity(0, sizeof(original), &original), 0);
    const auto pinnedTo = [&original](int wanted) {
        cpu_set_t set;
        CPU_ZERO(&set);
        int taken = 0;
        for (int cpu = 0; cpu < CPU_SETSIZE && taken < wanted; ++cpu) {
            if (CPU_ISSET(cpu, &original)) {
                CPU_SET(cpu, &set);
                ++taken;
            }
        }
        EXPECT_EQ(sched_setaffinity(0, sizeof(set), &set), 0);
        return taken;
    };
    EXPECT_EQ(pinnedTo(1), 1);
    EXPECT_EQ(match::usableCpus(), 1U);
    if (pinnedTo(2) == 2) {
        EXPECT_LE(match::usableCpus(), 2U);
        EXPECT_GE(match::usableCpus(), 1U);
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof(original), &original), 0);
}

}  // namespace
