/*
 * Turns an event's method value into a handler name and back, leaving the handlers themselves to
 * the designer. Typing a name ends either in a rename, where the editor writes no property, or in
 * CreateAndAssign, which writes one method value to every selected object.
 */
#include "framework/MethodEditor.h"

#include <algorithm>

#include "core/TextCase.h"
#include "framework/Messages.h"

bool TMethodProperty::AllEqual() {
    return AllEqualBy([this](int i) { return GetMethodValueAt(i); });
}

void TMethodProperty::Edit() {
    std::string name = GetValue();
    // An inherited handler is not just shown: its name is kept and CreateMethod is asked for a
    // handler of that name first.
    if (!name.empty() && !Designer()->IsInheritedMethod(GetMethodValue())) {
        Designer()->ShowMethod(name);
        return;
    }
    if (name.empty()) name = GetDefaultMethodName();
    // GetDefaultMethodName throws by itself when it finds no name, so this catches an override
    // that returns an empty one.
    if (name.empty()) throw EPropertyError(SCannotCreateName);
    CreateAndAssign(name);
    Designer()->ShowMethod(name);
}

TPropertyAttributes TMethodProperty::GetAttributes() { return {paValueList, paMultiSelect, paSortList, paRevertable}; }

int32_t TMethodProperty::GetEditLimit() { return 63; }

std::string TMethodProperty::GetValue() { return Designer()->GetMethodName(GetMethodValue()); }

void TMethodProperty::GetValues(const TValueProc& proc) { Designer()->GetMethods(GetPropType(), proc); }

void TMethodProperty::SetValue(const std::string& value) {
    const std::string current = GetValue();
    // Renames when the new name is free or differs only in letter case. The name of another
    // existing handler assigns that handler instead, and empty text clears the event.
    if (!current.empty() && !value.empty() && (SameText(current, value) || !Designer()->MethodExists(value))) {
        Designer()->RenameMethod(current, value);
        return;
    }
    // Must be asked before CreateAndAssign, after which a new handler would already count as
    // existing.
    const bool show = !value.empty() && !Designer()->MethodExists(value);
    CreateAndAssign(value);
    if (show) Designer()->ShowMethod(value);
}

std::string TMethodProperty::GetDefaultMethodName() {
    TPersistent* instance = GetComponent(0);
    std::string name;
    if (instance == Designer()->Root) {
        name = "Form";
    } else {
        name = Designer()->GetComponentName(instance);
        // A sub-object's name such as "List1.Items[0]" becomes "List1Items0", which can be part of
        // an identifier.
        std::erase_if(name, [](char c) { return c == '.' || c == '[' || c == ']'; });
    }
    // Tested before the event name is added, which would hide the missing component name.
    if (name.empty()) throw EPropertyError(SCannotCreateName);
    return name + StripEventPrefix();
}

std::string TMethodProperty::StripEventPrefix() {
    std::string name = GetName();
    // "OnClick" gives "Click".
    if (name.size() >= 2 && (name[0] == 'O' || name[0] == 'o') && (name[1] == 'N' || name[1] == 'n')) name.erase(0, 2);
    return name;
}

void TMethodProperty::CreateAndAssign(const std::string& name) {
    SetMethodValue(Designer()->CreateMethod(name, GetPropType()));
}
