#include "inspector/PropObject.h"

#include <algorithm>
#include <cstdint>

#include "core/ClassBuilder.h"
#include "core/Lists.h"
#include "core/TextCase.h"
#include "framework/StringEditor.h"
#include "inspector/PropGrid.h"

const TClass& TPropObject::StaticClass() {
    static const TClass& cls = TClassBuilder<TPropObject, TObject>("TPropObject").Build();
    return cls;
}

const TClass& TMethodObject::StaticClass() {
    static const TClass& cls = TClassBuilder<TMethodObject, TPropObject>("TMethodObject").Build();
    return cls;
}

TPropObject* TPropList::Items(int index) const {
    CheckListIndex(index, Count());
    return FItems[static_cast<size_t>(index)].get();
}

void TPropList::Add(std::unique_ptr<TPropObject> row) { FItems.push_back(std::move(row)); }

void TPropList::Clear() {
    // Most rows have no sub-rows.
    if (FItems.empty()) return;
    // Moved out first so that a row freed here never sees a half-emptied list.
    auto items = std::move(FItems);
    FItems.clear();
    for (auto& row : items) row.reset();
}

void TPropList::SortByKey(const std::function<int(const TPropObject&)>& key) {
    // Each key read once, rather than twice per comparison, and sorted together with its row's
    // place as one number: the key, made unsigned in the same order, above the place. The
    // rows then move once each.
    std::vector<uint64_t> keyed;
    keyed.reserve(FItems.size());
    for (size_t i = 0; i < FItems.size(); ++i) {
        const uint32_t ordered = static_cast<uint32_t>(key(*FItems[i])) ^ 0x80000000u;
        keyed.push_back(uint64_t{ordered} << 32 | i);
    }
    std::sort(keyed.begin(), keyed.end());
    decltype(FItems) sorted;
    sorted.reserve(FItems.size());
    for (const uint64_t k : keyed) sorted.push_back(std::move(FItems[static_cast<uint32_t>(k)]));
    FItems = std::move(sorted);
}

TPropObject::TPropObject(TPropObject* parent, const std::string& name, std::unique_ptr<TPropertyEditor> editor)
    : Editor(std::move(editor)), Name(name) {
    Indent = parent != nullptr ? parent->Indent + IndentStep : 0;
    // The text just read is the editor's value (no override is reached from a constructor), so
    // the check-box decision reuses it rather than reading the property a second time; the
    // text is tested before the editor's class, which costs more and rarely matters. The class
    // reference answers as a cast would, without one.
    GetValueText(ValueText);
    const size_t length = ValueText.size();
    IsBoolean = ((length == 4 && SameText(ValueText, "TRUE")) || (length == 5 && SameText(ValueText, "FALSE"))) &&
                !Editor->EditorClass()->InheritsFrom(TStringProperty::StaticEditorClass());
}

void TPropObject::GetValueText(std::string& text) { text = Editor->GetValue(); }
void TPropObject::SetValueText(const std::string& text) { Editor->SetValue(text); }

std::string TPropObject::GetValueText() {
    std::string text;
    GetValueText(text);
    return text;
}

void TPropObject::SetExpanded(bool value) {
    if (value == Expanded || SubRows.Count() == 0) return;
    // Before anything changes, so that refused text leaves the row as it was.
    Grid->CommitEditedText();
    Expanded = value;
    if (value)
        Grid->ExpandRow(this);
    else
        Grid->CollapseRow(this);
}

bool TPropObject::UpdateValueText() {
    std::string text = GetValueText();
    if (text == ValueText) return false;
    ValueText = std::move(text);
    return true;
}

bool TPropObject::IsTrue() { return SameText(Editor->GetValue(), "TRUE"); }
