#pragma once
// The registries of property editors and component editors, filled at start-up, and the
// lookup of the editor class for one property of one object.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/TypInfo.h"
#include "framework/PropertyEditor.h"

class TComponentEditor;
using TComponentEditorClassInfo = TEditorClassInfo<TComponentEditor, TComponent*, TFormDesigner*>;
using TComponentEditorClass = const TComponentEditorClassInfo*;

// The group stored with every registration.
inline constexpr int32_t RegistrationGroup = -1;

struct TPropertyClassRec {
    int32_t Group = RegistrationGroup;
    PTypeInfo PropertyTypeInfo = nullptr;
    // Empty for any property name.
    std::string PropertyNameFilter;
    // Null for any component class.
    const TClass* ComponentClassFilter = nullptr;
    TPropertyEditorClass EditorClass = nullptr;
};

struct ComponentEditorRec {
    int32_t Group = RegistrationGroup;
    const TClass* ComponentClass = nullptr;
    TComponentEditorClass EditorClass = nullptr;
};

// The registrations, the most recent first.
const std::vector<TPropertyClassRec>& EditorRegistry();
const std::vector<ComponentEditorRec>& ComponentEditorRegistry();

// Registers `editorClass` for properties of type `propertyType`, on objects of
// `componentClass` and its descendants (null for any), named `propertyName` without regard
// to case. The name is kept only together with a component class. Raises EPropertyError
// for an editor class that cannot be created from its class reference.
void RegisterPropertyEditor(PTypeInfo propertyType, const TClass* componentClass, const std::string& propertyName,
                            TPropertyEditorClass editorClass);
void RegisterComponentEditor(const TClass* componentClass, TComponentEditorClass editorClass);

// Empties both registries, so that a test starts from none.
void ClearEditorRegistries();

// The editor class registered for type kind n when no registration matches; null for the
// kinds that have no editor.
const std::array<TPropertyEditorClass, 16>& DefaultEditorClasses();

// The editor class for property `prop` of `instance`: the most specific matching
// registration (type, then type and component class, then type, class and name; among
// equals the most recent), else the default of the property's kind; null when there is none.
TPropertyEditorClass FindEditorClass(PPropInfo prop, const TPersistent* instance);
