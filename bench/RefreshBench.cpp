// UpdateValues over 1,000 rows of which one changed, against reading the 1,000 values; every
// update must invalidate exactly one cell.
#include <vector>

#include "BareCost.h"
#include "BenchSupport.h"
#include "GeneratedClass.h"
#include "Measure.h"
#include "inspector/PropGrid.h"

namespace {

void Refresh1000(benchmark::State& state) {
    TObjectInspector inspector(nullptr);
    TGeneratedObject object(GeneratedClass(1000, TPropertyMix::Integers), nullptr);
    Inspect(inspector, &object);
    TPropGrid& grid = *inspector.PropGrid;
    if (grid.InplaceEditor() == nullptr || grid.VisibleRows().Count() < 1000) {
        state.SkipWithError("the grid has no in-place editor or too few rows");
        return;
    }
    // A row on show that is not the current one, which the in-place editor follows.
    const PPropInfo changed = grid.RowAt(grid.GetRow() == 2 ? 3 : 2)->Editor->GetPropDescriptor();
    std::vector<PPropInfo> props;
    for (int i = 0; i < grid.VisibleRows().Count(); ++i) props.push_back(grid.RowAt(i)->Editor->GetPropDescriptor());
    long long updates = 0;
    const int cellsBefore = grid.InvalidatedCells();
    ReportRatio(
        state,
        [&] {
            SetOrdProp(&object, changed, GetOrdProp(&object, changed) ^ 1);
            grid.UpdateValues();
            ++updates;
        },
        [&] { BareReadValues(&object, props, inspector.Designer, false); }, 2.0);
    const int cells = grid.InvalidatedCells() - cellsBefore;
    state.counters["cells_per_update"] = static_cast<double>(cells) / static_cast<double>(updates);
    if (cells != updates) state.SkipWithError("an update invalidated other than exactly one cell");
}

}  // namespace

BENCHMARK(Refresh1000)->Name("refresh/1000 rows, one changed")->UseManualTime()->Iterations(kSamples);
