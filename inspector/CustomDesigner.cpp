/*
 * Answers the calls that property editors make to their designer while live objects are inspected.
 * A change reported through Modified travels to the inspector, which re-reads its property rows
 * and then raises its own event. Requests to create, find or edit something do nothing or return
 * null, false or an empty value, so callers must cope with getting no object back. The inspector
 * creates this designer, sets Inspector right afterwards and clears its rows before destroying it.
 */
#include "inspector/CustomDesigner.h"

#include "inspector/ObjectInspector.h"

void TCustomDesigner::Modified() {
    // Inspector stays null until the owning window sets it; a report made before that is ignored.
    if (Inspector != nullptr) Inspector->DesignerModified();
}

void TCustomDesigner::Notification(TComponent*, TOperation) {}
void TCustomDesigner::PaintGrid() {}
void TCustomDesigner::ValidateRename(TComponent*, const std::string&, const std::string&) {}
bool TCustomDesigner::IsDesignMsg(TComponent*, uint32_t) { return false; }

TMethod TCustomDesigner::CreateMethod(const std::string&, PTypeInfo) { return TMethod{}; }
std::string TCustomDesigner::GetMethodName(const TMethod&) { return "还没做"; }
void TCustomDesigner::GetMethods(PTypeInfo, const TValueProc&) {}
std::string TCustomDesigner::GetPrivateDirectory() { return {}; }
// Adds nothing, so the caller's list comes back as it was passed in.
void TCustomDesigner::GetSelections(TComponentList&) {}
bool TCustomDesigner::MethodExists(const std::string&) { return false; }
void TCustomDesigner::RenameMethod(const std::string&, const std::string&) {}
void TCustomDesigner::SelectComponent(TPersistent*) {}
// The list is handed over and dropped: the run-time designer keeps no selection.
void TCustomDesigner::SetSelections(std::unique_ptr<TComponentList>) {}
void TCustomDesigner::ShowMethod(const std::string&) {}
void TCustomDesigner::GetComponentNames(PTypeInfo, const TValueProc&) {}
TComponent* TCustomDesigner::GetComponent(const std::string&) { return nullptr; }
TPersistent* TCustomDesigner::GetObject(const std::string&) { return nullptr; }
std::string TCustomDesigner::GetObjectName(TPersistent*) { return {}; }
void TCustomDesigner::GetObjectNames(PTypeInfo, const TValueProc&) {}

std::string TCustomDesigner::GetComponentName(TPersistent* component) {
    // The cast gives null both for a null pointer and for an object that is not a component, so
    // both end in the empty name.
    if (auto* c = dynamic_cast<TComponent*>(component)) return c->GetName();
    return {};
}

std::string TCustomDesigner::UniqueName(const std::string&) { return {}; }
bool TCustomDesigner::IsInheritedMethod(const TMethod&) { return false; }
TComponent* TCustomDesigner::CreateComponent(const TClass*, TComponent*, int, int, int, int) { return nullptr; }
bool TCustomDesigner::IsComponentLinkable(TComponent*) { return false; }
void TCustomDesigner::MakeComponentLinkable(TComponent*) {}
void TCustomDesigner::Revert(TPersistent*, PPropInfo) {}
bool TCustomDesigner::CanPaste() { return false; }
void TCustomDesigner::CopySelection() {}
void TCustomDesigner::CutSelection() {}
void TCustomDesigner::PasteSelection() {}
void TCustomDesigner::DeleteSelection() {}
void TCustomDesigner::SelectAll() {}
