// Heap bytes per row (editor, row, strings) for plain integer properties: what inspecting
// 2,000 of them keeps beyond what inspecting 1,000 keeps, per extra row.
#include "BenchSupport.h"
#include "GeneratedClass.h"
#include "HeapCounter.h"
#include "Measure.h"

namespace {

// Heap bytes that inspecting `object` keeps, from an inspector that shows nothing.
long long KeptByInspecting(TObjectInspector& inspector, TGeneratedObject& object) {
    inspector.SetSelections(SelectionOf({}));
    const THeapCount count;
    Inspect(inspector, &object);
    return count.Bytes();
}

void MemoryPerRow(benchmark::State& state) {
    TObjectInspector inspector(nullptr);
    TGeneratedObject smaller(GeneratedClass(1000, TPropertyMix::Integers), nullptr);
    TGeneratedObject larger(GeneratedClass(2000, TPropertyMix::Integers), nullptr);
    // Once each first, so that class tables and caches made on first use are not counted.
    KeptByInspecting(inspector, smaller);
    KeptByInspecting(inspector, larger);
    double perRow = 0;
    for (auto _ : state)
        perRow = static_cast<double>(KeptByInspecting(inspector, larger) - KeptByInspecting(inspector, smaller)) / 1000;
    ReportFigure(state, perRow, 400);
}

}  // namespace

BENCHMARK(MemoryPerRow)->Name("memory/bytes per integer row")->Iterations(1);
