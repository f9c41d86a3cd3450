// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs every benchmark and then prints, for each benchmark Name that has a
// sibling NameFloor, how many times slower it is than its floor. Absolute times
// move with the machine's load; the ratio to a floor measured in the same run
// moves much less. The ratio is taken of CPU time: on a busy machine the
// wall-clock time of a single-threaded benchmark also counts the time other
// programs held the core.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                m_seconds[run.benchmark_name()] =
                    run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const {
        const std::string suffix = "Floor";
        for (const auto& [name, seconds] : m_seconds) {
            const auto floor = m_seconds.find(name + suffix);
            if (floor != m_seconds.end() && floor->second > 0) {
                std::printf("%s: %.2f x its floor\n", name.c_str(), seconds / floor->second);
            }
        }
    }

private:
    std::map<std::string, double> m_seconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
