/*
 * Shows a set property as bracketed text and splits it into one true-or-false row per element.
 * TSetProperty makes the rows and hands each its own entries, so a row reads and writes the whole
 * set value of every selected object, touching just its own bit. Element values serve directly as
 * bit numbers.
 */
#include "framework/SetEditors.h"

#include "core/NumberText.h"
#include "core/TextCase.h"

namespace {

// Elements of an enumeration have names; those of an integer subrange are numbers.
std::string ElementName(PTypeInfo elementType, int32_t element) {
    if (elementType->Kind == tkEnumeration) return GetEnumName(elementType, element);
    return IntToStr(element);
}

}  // namespace

TPropertyAttributes TSetProperty::GetAttributes() { return {paSubProperties, paMultiSelect, paReadOnly, paRevertable}; }

void TSetProperty::GetProperties(const TEditorProc& proc) {
    const PTypeInfo elementType = GetPropType()->CompType;
    for (int32_t e = elementType->MinValue; e <= elementType->MaxValue; ++e)
        proc(std::make_unique<TSetElementProperty>(Designer(), e, InstanceCount(), Instances()));
}

std::string TSetProperty::GetValue() {
    const PTypeInfo elementType = GetPropType()->CompType;
    // Only the first object's set is shown. It is handled as unsigned so that bit 31 tests like
    // the others.
    const auto set = static_cast<uint32_t>(GetOrdValue());
    std::string text = "[";
    for (int32_t bit = 0; bit < 32; ++bit) {
        if ((set & (uint32_t{1} << bit)) == 0) continue;
        // A length above 1 means a name already follows the bracket. The value 5 lists elements 0
        // and 2; 0 gives "[]".
        if (text.size() > 1) text += ',';
        text += ElementName(elementType, bit);
    }
    text += ']';
    return text;
}

TSetElementProperty::TSetElementProperty(TFormDesigner* designer, int32_t element, int instanceCount,
                                         TInstances instances)
    : TPropertyEditor(designer, std::move(instances), instanceCount), FElement(element) {}

uint32_t TSetElementProperty::Mask() const {
    // An element beyond bit 31 is never contained and never changed.
    return FElement >= 0 && FElement < 32 ? uint32_t{1} << FElement : 0;
}

bool TSetElementProperty::InSet(int32_t set) const { return (static_cast<uint32_t>(set) & Mask()) != 0; }

bool TSetElementProperty::AllEqual() {
    // Only this element's membership is compared: sets 5 and 7 agree for element 0 but differ for
    // element 1.
    return AllEqualBy([this](int i) { return InSet(GetOrdValueAt(i)); });
}

TPropertyAttributes TSetElementProperty::GetAttributes() { return {paValueList, paMultiSelect, paSortList}; }

// The shared entries describe the set property, so the element type is its CompType.
std::string TSetElementProperty::GetName() { return ElementName(GetPropType()->CompType, FElement); }

std::string TSetElementProperty::GetValue() { return BoolName(InSet(GetOrdValue())); }

void TSetElementProperty::GetValues(const TValueProc& proc) {
    proc(BoolName(false));
    proc(BoolName(true));
}

void TSetElementProperty::SetValue(const std::string& value) {
    const uint32_t bit = Mask();
    const bool include = SameText(value, "True");
    // For element 1 the mask is 2: adding turns 5 into 7, removing turns 7 into 5. A zero mask
    // writes each set back unchanged.
    WriteEach([&](TInstProp& e) {
        const auto set = static_cast<uint32_t>(GetOrdProp(e.Instance, e.PropDescriptor));
        SetOrdProp(e.Instance, e.PropDescriptor, static_cast<int32_t>(include ? set | bit : set & ~bit));
    });
}
