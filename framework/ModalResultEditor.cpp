/*
 * Shows modal results by name where there is one and as numbers otherwise, and reads both forms
 * back. Names are matched first; the inherited integer parsing is the fallback.
 */
#include "framework/ModalResultEditor.h"

#include "core/TextCase.h"

namespace {
// The index of a name is its value, so the order matters: "mrCancel" at index 2 stands for 2.
constexpr const char* kNames[] = {"mrNone", "mrOk", "mrCancel", "mrAbort",   "mrRetry",   "mrIgnore",
                                  "mrYes",  "mrNo", "mrAll",    "mrNoToAll", "mrYesToAll"};
}  // namespace

std::span<const char* const> ModalResultNames() { return kNames; }

TPropertyAttributes TModalResultProperty::GetAttributes() { return {paValueList, paMultiSelect, paRevertable}; }

std::string TModalResultProperty::GetValue() {
    const int32_t value = GetOrdValue();
    // 2 gives "mrCancel", while 11 and -1 stay digits.
    if (value >= 0 && value < static_cast<int32_t>(std::size(kNames))) return kNames[value];
    return std::to_string(value);
}

void TModalResultProperty::GetValues(const TValueProc& proc) {
    for (const char* name : kNames) proc(name);
}

void TModalResultProperty::SetValue(const std::string& value) {
    if (value.empty()) {
        // Empty text counts as mrNone.
        SetOrdValue(0);
        return;
    }
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (SameText(value, kNames[i])) {
            SetOrdValue(static_cast<int32_t>(i));
            return;
        }
    // Range checking of plain numbers happens in the inherited method.
    TIntegerProperty::SetValue(value);
}
