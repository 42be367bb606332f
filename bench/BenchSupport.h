#pragma once
// What several benchmarks share: enumerating as the inspector does, the properties that an
// enumeration yields, and inspecting one object.
#include <memory>
#include <vector>

#include "framework/ComponentList.h"
#include "framework/FormDesigner.h"
#include "inspector/ObjectInspector.h"

// Samples taken of each timed benchmark; figures are their medians.
inline constexpr int kSamples = 30;

// EnumerateCommonProperties for the properties page, reading each editor's value as its row
// would, then freeing the editor.
void EnumerateAndRead(const TComponentList& selection, TFormDesigner* designer);
// The descriptors (of the first object) of the properties that the enumeration yields.
std::vector<PPropInfo> EnumeratedProps(const TComponentList& selection, TypeKindSet kinds, TFormDesigner* designer);
// A selection of the given objects.
std::unique_ptr<TComponentList> SelectionOf(const std::vector<TPersistent*>& objects);
void Inspect(TObjectInspector& inspector, TPersistent* object);
