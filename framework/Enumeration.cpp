#include "framework/Enumeration.h"

#include <memory>
#include <utility>
#include <vector>

#include "framework/EditorRegistry.h"
#include "framework/PropInfoList.h"

namespace {

// The probe editor of class `editorClass` for `first` alone when property `prop` of `first`
// can be offered for a selection of `count` objects; null when it cannot.
std::unique_ptr<TPropertyEditor> AcceptingProbe(PPropInfo prop, TPersistent* first, int count,
                                                TPropertyEditorClass editorClass, TFormDesigner* designer) {
    std::unique_ptr<TPropertyEditor> probe = editorClass->Create(designer, 1);
    probe->SetInstanceEntry(0, first, prop);
    probe->Initialize();
    if (!prop->HasRead()) return nullptr;
    // An object-valued property without write access still shows its sub-properties.
    if (prop->PropType->Kind != tkClass && !prop->HasWrite()) return nullptr;
    if (count > 1 && !probe->GetAttributes().Contains(paMultiSelect)) return nullptr;
    if (!probe->CanReadValue()) return nullptr;
    return probe;
}

// A kept property, its editor class and, for a selection of one, its probe: the editor the
// enumeration hands over for it, which would be made the same way again.
struct TFound {
    PPropInfo Prop;
    TPropertyEditorClass EditorClass;
    std::unique_ptr<TPropertyEditor> Probe;
};

}  // namespace

void EnumerateCommonProperties(const TComponentList* selection, TypeKindSet kinds, TFormDesigner* designer,
                               const TEditorProc& proc) {
    if (selection == nullptr || selection->Count() == 0) return;
    TPersistent* first = selection->Items(0);
    if (first == nullptr || first->ClassType()->ClassInfo() == nullptr) return;
    const int count = selection->Count();

    TPropInfoList candidates(first, kinds);
    // The kept candidates, last first; the editors below reuse their lookups (and probes).
    std::vector<TFound, TPoolAllocator<TFound>> found;
    found.reserve(static_cast<size_t>(candidates.Count()));
    for (int i = candidates.Count() - 1; i >= 0; --i) {
        const PPropInfo prop = candidates.Items(i);
        const TPropertyEditorClass editorClass = FindEditorClass(prop, first);
        std::unique_ptr<TPropertyEditor> probe =
            editorClass == nullptr ? nullptr : AcceptingProbe(prop, first, count, editorClass, designer);
        if (probe == nullptr)
            candidates.Delete(i);
        else
            found.push_back({prop, editorClass, count == 1 ? std::move(probe) : nullptr});
    }

    // One object's candidates all come from its own list, so nothing is intersected and every
    // probe found is handed over, in listing order. Each is asked again, as a new editor would
    // be: the callbacks before may have changed it.
    if (count == 1) {
        for (auto kept = found.rbegin(); kept != found.rend(); ++kept)
            if (kept->Probe->CanReadValue()) proc(std::move(kept->Probe));
        return;
    }

    std::vector<TPropInfoList> lists;
    lists.reserve(static_cast<size_t>(count));
    for (int j = 0; j < count; ++j) lists.emplace_back(selection->Items(j), kinds);
    for (const TPropInfoList& list : lists) candidates.Intersect(list);
    for (TPropInfoList& list : lists) list.Intersect(candidates);

    // Every list now holds the same properties in the same order, a part of those found.
    auto lookup = found.rbegin();
    for (int i = 0; i < candidates.Count(); ++i) {
        while (lookup->Prop != candidates.Items(i)) ++lookup;
        std::unique_ptr<TPropertyEditor> editor = lookup->EditorClass->Create(designer, count);
        bool givenUp = false;
        for (int j = 0; j < count && !givenUp; ++j) {
            TPersistent* object = selection->Items(j);
            const PPropInfo prop = lists[static_cast<size_t>(j)].Items(i);
            // Objects of the first object's class share its lookup; others must get the same
            // editor class for the property.
            givenUp =
                object->ClassType() != first->ClassType() && FindEditorClass(prop, object) != editor->EditorClass();
            if (!givenUp) editor->SetInstanceEntry(j, object, prop);
        }
        if (givenUp) continue;
        editor->Initialize();
        if (editor->CanReadValue()) proc(std::move(editor));
    }
}
