#pragma once
// The enumeration of the properties common to a selection.
#include "core/TypInfo.h"
#include "framework/Callbacks.h"
#include "framework/ComponentList.h"
#include "framework/FormDesigner.h"

// Calls `proc` once for every property of a kind in `kinds` that all objects of `selection`
// share, in alphabetical order of the names, with a new editor for all of them that `proc`
// takes over. Nothing is called for an empty selection, one whose first object is absent
// or has no type information, or one with such an object anywhere: such an object has no
// properties to share. Exceptions while editors are prepared pass to the caller.
void EnumerateCommonProperties(const TComponentList* selection, TypeKindSet kinds, TFormDesigner* designer,
                               const TEditorProc& proc);
