#include "Measure.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

// The processor time of this thread: on a shared machine a batch that loses the processor
// midway would otherwise count the wait as its own.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Seconds per call, over `batch` calls.
double TimePerCall(const std::function<void()>& f, int batch) {
    const double start = ThreadSeconds();
    for (int i = 0; i < batch; ++i) f();
    return (ThreadSeconds() - start) / batch;
}

// Enough calls of `f` for about a millisecond, so that the clock's resolution does not count.
int BatchFor(const std::function<void()>& f) {
    f();
    const double once = TimePerCall(f, 1);
    return std::clamp(static_cast<int>(1e-3 / std::max(once, 1e-9)), 1, 100000);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

void ReportFigure(benchmark::State& state, double figure, double goal) {
    state.counters["figure"] = figure;
    state.counters["goal"] = goal;
}

void ReportRatio(benchmark::State& state, const std::function<void()>& work, const std::function<void()>& bare,
                 double goal) {
    const int batch = BatchFor(bare);
    work();
    std::vector<double> workTimes;
    std::vector<double> bareTimes;
    for (auto _ : state) {
        workTimes.push_back(TimePerCall(work, batch));
        bareTimes.push_back(TimePerCall(bare, batch));
        state.SetIterationTime(workTimes.back() * batch);
    }
    const double workMedian = Median(workTimes);
    const double bareMedian = Median(bareTimes);
    state.counters["work_us"] = workMedian * 1e6;
    state.counters["bare_us"] = bareMedian * 1e6;
    ReportFigure(state, workMedian / bareMedian, goal);
}

void ReportSlope(benchmark::State& state, const std::vector<int>& sizes, const std::function<void(int)>& run,
                 double goal) {
    std::vector<int> batches;
    for (int size : sizes) batches.push_back(BatchFor([&] { run(size); }));
    std::vector<std::vector<double>> times(sizes.size());
    for (auto _ : state) {
        double total = 0;
        for (size_t k = 0; k < sizes.size(); ++k) {
            times[k].push_back(TimePerCall([&] { run(sizes[k]); }, batches[k]));
            total += times[k].back() * batches[k];
        }
        state.SetIterationTime(total);
    }
    // Least squares over (log size, log median time).
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double n = static_cast<double>(sizes.size());
    for (size_t k = 0; k < sizes.size(); ++k) {
        const double x = std::log(static_cast<double>(sizes[k]));
        const double y = std::log(Median(times[k]));
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        state.counters["us_at_" + std::to_string(sizes[k])] = Median(times[k]) * 1e6;
    }
    ReportFigure(state, (n * sxy - sx * sy) / (n * sxx - sx * sx), goal);
}
