// A console reporter that keeps each benchmark's time per iteration, so a
// benchmark program can print its ratios against their floors in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // With --benchmark_repetitions the median of the repetitions counts,
    // otherwise the one run.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !fromMedian_.count(name))) {
                cpu[name] = run.GetAdjustedCPUTime();
                wall[name] = run.GetAdjustedRealTime();
            }
            if (median)
                fromMedian_.insert(name);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // cpu[a] / cpu[b], or 0 when either is missing.
    double CpuRatio(const std::string& a, const std::string& b) const
    {
        const auto x = cpu.find(a);
        const auto y = cpu.find(b);
        return x == cpu.end() || y == cpu.end() || y->second <= 0 ? 0 : x->second / y->second;
    }

    std::map<std::string, double> cpu, wall;

private:
    std::set<std::string> fromMedian_;
};
