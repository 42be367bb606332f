#pragma once
// Figures measured within one run: the work and its bare cost are timed in alternation, in
// processor time of the running thread, so a busy machine slows both alike, and the figure is
// the ratio of their medians.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

// Times `work` and `bare` in turn once per benchmark iteration (each as a batch of calls long
// enough to time well); reports "figure" = median work time / median bare time and "goal".
void ReportRatio(benchmark::State& state, const std::function<void()>& work, const std::function<void()>& bare,
                 double goal);

// Times `run(size)` for every size in turn once per iteration; reports as "figure" the slope
// of log median time over log size (1 for linear growth) and "goal".
void ReportSlope(benchmark::State& state, const std::vector<int>& sizes, const std::function<void(int)>& run,
                 double goal);

// A figure measured otherwise (bytes, say), against its goal.
void ReportFigure(benchmark::State& state, double figure, double goal);
