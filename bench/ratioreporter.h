#pragma once

// A console reporter that keeps each benchmark's rate of one counter
// ("bytes_per_second", "items_per_second"), so that a program can print the
// ratio of two benchmarks measured in the same run. A rate is kept under the
// function's name and, for a benchmark with arguments, also under the name
// followed by its arguments ("Case/16384/0"); `everyRate` keeps every run's rate,
// in order, under the function's name.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>
#include <unistd.h>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Colours only on a terminal, so that saved runs stay readable.
    explicit RatioReporter(std::string counter)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular)
        , mCounter(std::move(counter))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto it = run.counters.find(mCounter);
            if (it != run.counters.end() && run.run_type == Run::RT_Iteration) {
                rates[run.run_name.function_name] = it->second.value;
                everyRate[run.run_name.function_name].push_back(it->second.value);
                if (!run.run_name.args.empty())
                    rates[run.run_name.function_name + "/" + run.run_name.args] = it->second.value;
            }
        }
    }

    std::map<std::string, double> rates;
    // Every run's rate in the order they ran, for a benchmark registered
    // once per round: the rounds' ratios pair its runs with another's.
    std::map<std::string, std::vector<double>> everyRate;

private:
    std::string mCounter;
};
