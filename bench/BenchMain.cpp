// Runs the benchmarks, then lists every figure beside its goal (each goal is an upper bound).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "inspector/Startup.h"

namespace {

class TSummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto figure = run.counters.find("figure");
            const auto goal = run.counters.find("goal");
            if (run.error_occurred)
                FLines.push_back({run.run_name.function_name, 0, 0, false, true});
            else if (figure != run.counters.end() && goal != run.counters.end())
                FLines.push_back({run.run_name.function_name, figure->second.value, goal->second.value,
                                  figure->second.value <= goal->second.value, false});
        }
    }

    // Prints the table; false when a benchmark failed (a missed goal is a result, not a failure).
    bool PrintSummary() const {
        bool all = true;
        bool ran = true;
        std::printf("\n%-44s %10s %8s  %s\n", "figure", "measured", "goal", "");
        for (const TLine& line : FLines) {
            if (line.Failed)
                std::printf("%-44s %10s %8s  FAILED\n", line.Name.c_str(), "-", "-");
            else
                std::printf("%-44s %10.3f %8.2f  %s\n", line.Name.c_str(), line.Figure, line.Goal,
                            line.Met ? "met" : "MISSED");
            all = all && line.Met;
            ran = ran && !line.Failed;
        }
        std::printf("%s\n", all ? "every goal met" : "some goals missed");
        return ran;
    }

private:
    struct TLine {
        std::string Name;
        double Figure;
        double Goal;
        bool Met;
        bool Failed;
    };
    std::vector<TLine> FLines;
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
