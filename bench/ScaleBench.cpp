// How enumeration grows with the number of properties and with the number of selected
// objects: the slope of log time over log size, 1 for linear growth.
#include <map>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "GeneratedClass.h"
#include "Measure.h"
#include "controls/StdCtrls.h"
#include "inspector/CustomDesigner.h"

namespace {

// Each class and its object are made before the measured lambda is handed over, so the lambda
// holds nothing but the enumeration and the reading of the values.
void ScaleProperties(benchmark::State& state) {
    TCustomDesigner designer;
    // Owns the objects that the selections below are built from by raw pointer. Locals go in
    // reverse order, so the selections go first.
    std::map<int, std::unique_ptr<TGeneratedObject>> objects;
    std::map<int, std::unique_ptr<TComponentList>> selections;
    const std::vector<int> sizes{100, 1000, 10000};
    for (int size : sizes) {
        objects[size] = std::make_unique<TGeneratedObject>(GeneratedClass(size, TPropertyMix::Mixed), nullptr);
        selections[size] = SelectionOf({objects[size].get()});
    }
    ReportSlope(
        state, sizes, [&](int size) { EnumerateAndRead(*selections[size], &designer); }, 1.1);
}

void ScaleObjects(benchmark::State& state) {
    TCustomDesigner designer;
    std::vector<std::unique_ptr<TButton>> buttons;
    std::vector<TPersistent*> all;
    // The vector may reallocate as it grows, but that moves the unique_ptrs and not the buttons,
    // so the raw pointers in all stay valid.
    for (int i = 0; i < 1000; ++i) all.push_back(buttons.emplace_back(std::make_unique<TButton>(nullptr)).get());
    std::map<int, std::unique_ptr<TComponentList>> selections;
    const std::vector<int> sizes{1, 10, 100, 1000};
    // Each selection is a prefix of the same buttons: size 10 takes buttons 0 to 9. No size may
    // exceed the 1000 made above.
    for (int size : sizes) selections[size] = SelectionOf({all.begin(), all.begin() + size});
    ReportSlope(
        state, sizes, [&](int size) { EnumerateAndRead(*selections[size], &designer); }, 1.1);
}

}  // namespace

BENCHMARK(ScaleProperties)->Name("scale/100 to 10000 properties")->UseManualTime()->Iterations(kSamples / 2);
BENCHMARK(ScaleObjects)->Name("scale/1 to 1000 objects")->UseManualTime()->Iterations(kSamples / 2);
