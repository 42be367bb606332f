// Runs the benchmarks, then lists every figure beside its goal (each goal is an upper bound).
// With --benchmark_repetitions=N a figure is the median of its N runs, listed with their spread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "inspector/Startup.h"

namespace {

class TSummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Of repeated runs the console lists the medians; the summary lists the spread.
        std::vector<Run> shown;
        for (const Run& run : runs)
            if (runs.size() == 1 || run.aggregate_name == "median") shown.push_back(run);
        ConsoleReporter::ReportRuns(shown);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string& name = run.run_name.function_name;
            if (FLines.find(name) == FLines.end()) FOrder.push_back(name);
            TLine& line = FLines[name];
            const auto figure = run.counters.find("figure");
            const auto goal = run.counters.find("goal");
            const auto stepGoal = run.counters.find("step_goal");
            if (run.error_occurred || figure == run.counters.end() || goal == run.counters.end()) {
                line.Failed = line.Failed || run.error_occurred;
                continue;
            }
            line.Figures.push_back(figure->second.value);
            line.Goal = goal->second.value;
            if (stepGoal != run.counters.end()) line.StepGoal = stepGoal->second.value;
        }
    }

    // Prints the table; false when a benchmark failed (a missed goal is a result, not a failure).
    bool PrintSummary() const {
        bool all = true;
        bool ran = true;
        std::printf("\n%-44s %10s %19s %8s  %s\n", "figure", "median", "spread (runs)", "goal", "");
        for (const std::string& name : FOrder) {
            const TLine& line = FLines.at(name);
            if (line.Failed || line.Figures.empty()) {
                if (line.Failed) std::printf("%-44s %10s %19s %8s  FAILED\n", name.c_str(), "-", "-", "-");
                ran = ran && !line.Failed;
                continue;
            }
            std::vector<double> figures = line.Figures;
            std::sort(figures.begin(), figures.end());
            const size_t n = figures.size();
            const double median = n % 2 == 1 ? figures[n / 2] : (figures[n / 2 - 1] + figures[n / 2]) / 2;
            char spread[64];
            std::snprintf(spread, sizeof spread, "%.3f-%.3f (%zu)", figures.front(), figures.back(), n);
            const bool met = median <= line.Goal;
            std::printf("%-44s %10.3f %19s %8.2f  %s", name.c_str(), median, spread, line.Goal, met ? "met" : "MISSED");
            if (line.StepGoal > 0)
                std::printf("; this step's target %.0f %s", line.StepGoal, median <= line.StepGoal ? "met" : "MISSED");
            std::printf("\n");
            all = all && met;
        }
        std::printf("%s\n", all ? "every goal met" : "some goals missed");
        return ran;
    }

private:
    struct TLine {
        std::vector<double> Figures;
        double Goal = 0;
        double StepGoal = 0;
        bool Failed = false;
    };
    std::vector<std::string> FOrder;
    std::map<std::string, TLine> FLines;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // Registrations and drawers as the program has them.
    ObjInspStartup();
    TSummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    ObjInspShutdown();
    benchmark::Shutdown();
    return reporter.PrintSummary() ? 0 : 1;
}
