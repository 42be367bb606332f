// EnumerateCommonProperties over one button, a class of 500 properties of mixed kinds and
// 100 buttons, against reading and formatting the values of the properties it yields.
#include <memory>
#include <vector>

#include "BareCost.h"
#include "BenchSupport.h"
#include "GeneratedClass.h"
#include "Measure.h"
#include "controls/StdCtrls.h"
#include "inspector/CustomDesigner.h"

namespace {

// Designer and selection are made once, outside the timed calls, and stay alive until ReportRatio
// returns, as both lambdas refer to them.
void MeasureEnumerate(benchmark::State& state, const std::vector<TPersistent*>& objects) {
    TCustomDesigner designer;
    const std::unique_ptr<TComponentList> selection = SelectionOf(objects);
    // Enumerated beforehand, so the bare side reads the same properties without paying for finding
    // them.
    const std::vector<PPropInfo> props = EnumeratedProps(*selection, tkProperties, &designer);
    ReportRatio(
        state, [&] { EnumerateAndRead(*selection, &designer); },
        [&] {
            // The descriptors come from the first object and are applied to each one, so all
            // objects must share its class.
            for (TPersistent* object : objects) BareReadValues(object, props, &designer, false);
        },
        3.0);
}

void EnumerateButton(benchmark::State& state) {
    TButton button(nullptr);
    MeasureEnumerate(state, {&button});
}

void EnumerateMixed500(benchmark::State& state) {
    TGeneratedObject object(GeneratedClass(500, TPropertyMix::Mixed), nullptr);
    MeasureEnumerate(state, {&object});
}

void EnumerateButtons100(benchmark::State& state) {
    std::vector<std::unique_ptr<TButton>> buttons;
    std::vector<TPersistent*> objects;
    // `buttons` owns the objects; each lives on the heap, so the raw pointers stay valid while the
    // vector grows.
    for (int i = 0; i < 100; ++i) objects.push_back(buttons.emplace_back(std::make_unique<TButton>(nullptr)).get());
    MeasureEnumerate(state, objects);
}

}  // namespace

// Manual time is what ReportRatio passes to SetIterationTime; the fixed iteration count puts
// kSamples values into each median.
BENCHMARK(EnumerateButton)->Name("enumerate/TButton")->UseManualTime()->Iterations(kSamples);
BENCHMARK(EnumerateMixed500)->Name("enumerate/500 mixed properties")->UseManualTime()->Iterations(kSamples);
BENCHMARK(EnumerateButtons100)->Name("enumerate/100 TButtons")->UseManualTime()->Iterations(kSamples);
