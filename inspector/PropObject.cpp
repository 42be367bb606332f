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

void TPropList::Add(std::unique_ptr<TPropObject> row) {
    // A list that gets rows mostly gets several: growing from eight saves the first regrowths.
    if (FItems.size() == FItems.capacity()) FItems.reserve(std::max<size_t>(8, 2 * FItems.size()));
    FItems.push_back(std::move(row));
}

void TPropList::Clear() {
    // Most rows have no sub-rows.
    if (FItems.empty()) return;
    // Moved out first so that a row freed here never sees a half-emptied list.
    auto items = std::move(FItems);
    FItems.clear();
    for (auto& row : items) row.reset();
}

void TPropList::PutInOrder(TPlaces& keyed) {
    // Each key read once, rather than twice per comparison. The rows then move in place along
    // the cycles of the order: place i takes the row from place `from[i]`, and a place that
    // has its row is marked by pointing at itself.
    std::sort(keyed.begin(), keyed.end());
    for (uint64_t& k : keyed) k = static_cast<uint32_t>(k);
    for (size_t start = 0; start < keyed.size(); ++start) {
        if (keyed[start] == start) continue;
        std::unique_ptr<TPropObject> first = std::move(FItems[start]);
        size_t to = start;
        for (size_t from = keyed[to]; from != start; from = keyed[to]) {
            FItems[to] = std::move(FItems[from]);
            keyed[to] = to;
            to = from;
        }
        FItems[to] = std::move(first);
        keyed[to] = to;
    }
}

// The value text is what GetValueText gives (no override is reached from a constructor), read
// straight into place.
TPropObject::TPropObject(TPropObject* parent, const std::string& name, std::unique_ptr<TPropertyEditor> editor)
    : Editor(std::move(editor)), Name(name), ValueText(Editor->GetValue()) {
    Indent = parent != nullptr ? parent->Indent + IndentStep : 0;
    // The check-box decision reuses the text just read rather than reading the property a
    // second time; the text is tested before the editor's class, which costs more and rarely
    // matters. The class reference answers as a cast would, without one.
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
