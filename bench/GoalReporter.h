#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Prints the runs as usual and keeps their times for a benchmark's goals: the median of the
// repetitions when the runs are repeated (--benchmark_repetitions), else the single run.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Iteration)
                singleTimes[run.run_name.str()] = run.GetAdjustedCPUTime();
            else if (run.aggregate_name == "median")
                medianTimes[run.run_name.str()] = run.GetAdjustedCPUTime();
        }
    }
    // CPU time: the machines we measure on are shared, and wall time there mostly
    // measures the neighbours. Negative when the benchmark did not run.
    double cpuTime(const std::string &name) const {
        if (auto median = medianTimes.find(name); median != medianTimes.end())
            return median->second;
        auto single = singleTimes.find(name);
        return single != singleTimes.end() ? single->second : -1.0;
    }

private:
    std::map<std::string, double> singleTimes;
    std::map<std::string, double> medianTimes;
};
