// SetSelections end to end (rows and sub-rows built, both grids filled) against reading and
// formatting the values of every row it builds.
#include <memory>
#include <vector>

#include "BareCost.h"
#include "BenchSupport.h"
#include "GeneratedClass.h"
#include "Measure.h"
#include "controls/StdCtrls.h"

namespace {

// `stepGoal`, when given, is a nearer target than the goal, listed beside it.
void MeasureInspect(benchmark::State& state, TPersistent* object, double stepGoal = 0) {
    TObjectInspector inspector(nullptr);
    TFormDesigner* designer = inspector.Designer;
    const std::unique_ptr<TComponentList> selection = SelectionOf({object});
    const std::vector<PPropInfo> props = EnumeratedProps(*selection, tkProperties, designer);
    const std::vector<PPropInfo> events = EnumeratedProps(*selection, tkMethods, designer);
    ReportRatio(
        state, [&] { Inspect(inspector, object); },
        [&] {
            BareReadValues(object, props, designer, true);
            BareReadValues(object, events, designer, false);
        },
        5.0);
    if (stepGoal > 0) state.counters["step_goal"] = stepGoal;
}

void InspectButton(benchmark::State& state) {
    TButton button(nullptr);
    MeasureInspect(state, &button, 10.0);
}

void InspectMixed500(benchmark::State& state) {
    // Made before the timing starts, so the cost of building the class and its sub-objects stays
    // out of the figure.
    TGeneratedObject object(GeneratedClass(500, TPropertyMix::Mixed), nullptr);
    MeasureInspect(state, &object);
}

}  // namespace

BENCHMARK(InspectButton)->Name("inspect/TButton")->UseManualTime()->Iterations(kSamples);
BENCHMARK(InspectMixed500)->Name("inspect/500 mixed properties")->UseManualTime()->Iterations(kSamples);
