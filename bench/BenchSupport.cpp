/*
 * Runs the common-property enumeration with callbacks that either read each editor's value or
 * collect its descriptor. The callback owns the editor it is given, so the editor is gone once the
 * callback returns.
 */
#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include "framework/Enumeration.h"

void EnumerateAndRead(const TComponentList& selection, TFormDesigner* designer) {
    EnumerateCommonProperties(&selection, tkProperties, designer, [](std::unique_ptr<TPropertyEditor> editor) {
        std::string text = editor->GetValue();
        benchmark::DoNotOptimize(text);
    });
}

std::vector<PPropInfo> EnumeratedProps(const TComponentList& selection, TypeKindSet kinds, TFormDesigner* designer) {
    std::vector<PPropInfo> props;
    EnumerateCommonProperties(&selection, kinds, designer, [&](std::unique_ptr<TPropertyEditor> editor) {
        // Only the descriptor pointer outlives the editor.
        props.push_back(editor->GetPropDescriptor());
    });
    return props;
}

std::unique_ptr<TComponentList> SelectionOf(const std::vector<TPersistent*>& objects) {
    auto list = std::make_unique<TComponentList>();
    for (TPersistent* object : objects) list->Add(object);
    return list;
}

// Builds a new list for each call, because SetSelections is handed ownership of it.
void Inspect(TObjectInspector& inspector, TPersistent* object) { inspector.SetSelections(SelectionOf({object})); }
