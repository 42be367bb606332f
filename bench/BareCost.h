#pragma once
// The bare cost that the benchmarks compare against: each property's value read through
// the type information and turned into text with the conversions the editors use, without
// editors, rows or grids.
#include <string>
#include <vector>

#include "core/Object.h"
#include "framework/FormDesigner.h"

// The text of one value.
std::string BareValueText(const TObject* object, PPropInfo prop, TFormDesigner* designer);

// Reads the text of every readable property of `object` whose kind lies in `kinds`; with
// `nested`, also of the sub-values that rows show below objects and sets. Returns the
// number of values read.
int BareReadValues(const TObject* object, TypeKindSet kinds, TFormDesigner* designer, bool nested);
// The same for the properties `props` of `object`'s class.
int BareReadValues(const TObject* object, const std::vector<PPropInfo>& props, TFormDesigner* designer, bool nested);
