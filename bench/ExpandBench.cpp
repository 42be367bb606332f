// Expanding and collapsing a row with 1,000 sub-rows against one with 100: linear work takes
// at most about ten times as long.
#include "BenchSupport.h"
#include "GeneratedClass.h"
#include "Measure.h"
#include "inspector/PropGrid.h"

namespace {

TPropObject* ItemsRow(TPropGrid& grid) {
    for (int i = 0; i < grid.Rows().Count(); ++i)
        if (grid.Rows().Items(i)->Name == "Items") return grid.Rows().Items(i);
    return nullptr;
}

void Toggle(TPropObject* row) {
    row->SetExpanded(true);
    row->SetExpanded(false);
}

void Expand1000(benchmark::State& state) {
    TObjectInspector small(nullptr);
    TObjectInspector large(nullptr);
    TGeneratedObject smallObject(HolderClass(100), nullptr);
    TGeneratedObject largeObject(HolderClass(1000), nullptr);
    Inspect(small, &smallObject);
    Inspect(large, &largeObject);
    TPropObject* smallRow = ItemsRow(*small.PropGrid);
    TPropObject* largeRow = ItemsRow(*large.PropGrid);
    // The generated objects' own Name and Tag come with the sub-rows.
    if (smallRow == nullptr || largeRow == nullptr || smallRow->SubRows.Count() < 100 ||
        largeRow->SubRows.Count() < 1000) {
        state.SkipWithError("the rows with 100 and 1,000 sub-rows were not built");
        return;
    }
    ReportRatio(
        state, [&] { Toggle(largeRow); }, [&] { Toggle(smallRow); }, 11.0);
}

}  // namespace

BENCHMARK(Expand1000)->Name("expand/1000 vs 100 sub-rows")->UseManualTime()->Iterations(kSamples);
